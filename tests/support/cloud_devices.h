#pragma once

#include <QDateTime>
#include <map>

#include "support/web_dav_server.h"

namespace vellmoor {

// One install of the game: a data folder of its own and the settings it starts with.
struct Install {
    QString name;
    // The player's platform games identity (the setting "sign_in/games_identity"); empty for none.
    QString gamesIdentity;
    // Further lines of its settings.ini, by "section/name": switches, for one.
    std::map<QString, QString> settings;
    // The wall clock at the start of its next launch. The two devices' clocks are one clock, so that the later of two
    // saves is the one played later.
    QDateTime now;
};

// What a save holds that tells one save from another, read straight from its file.
struct SaveFileFigures {
    // False when there is no file.
    bool exists = false;
    // Empty when the file is sound.
    QString problem;
    int startedRuns = 0;
    double coins = 0;
    // The metadata row that the file holds: the id of its last write, and when its lineage began.
    QString guid;
    qint64 timeStamp = 0;
    qint64 creationDate = 0;

    bool IsWhole() const { return exists && problem.isEmpty() && !guid.isEmpty(); }
};

// The figures of a database file anywhere: a save, or a cloud copy written out.
SaveFileFigures ReadSave(const QString& path);
// The same for an object of the store; `exists` is false when there is none.
SaveFileFigures ReadStoredSave(const WebDavServer& server, const QString& path);

// Writes the settings.ini of the device into the data folder: the server as its file store, its games identity and
// its own lines.
void WriteDeviceSettings(const QString& dataFolder, const Install& device, const WebDavServer& server);

// Lets the server hand out the downloads that ship with the game, as the file store of a real install does.
void ServeDownloads(const WebDavServer& server);

// Copies a folder and all it holds in place of another, which is emptied first.
void ReplaceFolder(const QString& from, const QString& to);

// The store's path of an account's synced save.
inline QString CloudSavePath(const QString& accountId) {
    return "/user/" + accountId + "/CloudDatabase";
}

}  // namespace vellmoor
