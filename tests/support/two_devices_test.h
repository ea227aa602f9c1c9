#pragma once

#include "cloud/i_authentication_service.h"
#include "core/game_services.h"
#include "support/cloud_devices.h"
#include "support/kill_test.h"

namespace vellmoor {

// Two installs of the game that keep their progress in one file store: a real nginx with WebDAV on loopback, which
// also holds the account registry, so that the same games identity reaches the same account on both. Each launch is
// a real start of the game in a process of its own, on the device's data folder, with the device's settings.
class TwoDevices : public KillTest {
protected:
    TwoDevices() {
        a.now = b.now = options.now;
        ServeDownloads(server);
    }

    // The launches from now on are of that device, at its clock.
    void UseDevice(Install& device) {
        UseFolder(device.name);
        options.now = device.now;
        QDir().mkpath(options.dataFolder);
        WriteDeviceSettings(options.dataFolder, device, server);
    }
    void Launch(Install& device, const std::function<void(GameHarness&)>& play) {
        UseDevice(device);
        RestartTest::Launch(play);
    }
    int ExitCodeOfLaunch(Install& device, const std::function<void(GameHarness&)>& play) {
        UseDevice(device);
        return RestartTest::ExitCodeOfLaunch(play);
    }
    // Plays `play`, steps `frames` frames more and kills the game.
    void KillAfter(Install& device, int frames, const std::function<void(GameHarness&)>& play) {
        UseDevice(device);
        KillTest::KillAfter(frames, play);
    }

    // The device's own synced save.
    SaveFileFigures LocalSave(const Install& device) const {
        return ReadSave(folder.filePath(device.name + "/CloudData.db"));
    }
    // The account's copy in the store.
    SaveFileFigures CloudCopy(const QString& accountId) const {
        return ReadStoredSave(server, CloudSavePath(accountId));
    }

    // In a launch: keeps the account that the device is signed in to now, for AccountOf.
    void KeepAccount() { Keep("account", Get<IAuthenticationService>()->LoggedUser().Id()); }
    static QString AccountOfThisLaunch() { return Get<IAuthenticationService>()->LoggedUser().Id(); }
    // The account that the device was last signed in to, as a launch kept it.
    QString AccountOf(const Install& device) const {
        QFile file(folder.filePath(device.name + "/kept.json"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object().value("account").toString();
    }

    // Keeps both devices' data folders and the store's accounts and saves under a name, to go back to as often as a
    // test wants: each case of a table from the same two synced devices.
    void Snapshot(const QString& name) {
        for (const Install* device : {&a, &b}) {
            ReplaceFolder(folder.filePath(device->name), SnapshotFolder(name, device->name));
        }
        for (const QString part : {"accounts", "user"}) {
            ReplaceFolder(server.Root() + '/' + part, SnapshotFolder(name, part));
        }
    }
    void Restore(const QString& name) {
        for (const Install* device : {&a, &b}) {
            ReplaceFolder(SnapshotFolder(name, device->name), folder.filePath(device->name));
        }
        for (const QString part : {"accounts", "user"}) {
            ReplaceFolder(SnapshotFolder(name, part), server.Root() + '/' + part);
        }
        server.ClearFaults();
    }

    WebDavServer server;
    QString SnapshotFolder(const QString& name, const QString& part) const {
        return folder.filePath("snapshots/" + name + "/" + part);
    }

    Install a{.name = "a", .gamesIdentity = "alice"};
    Install b{.name = "b", .gamesIdentity = "alice"};
};

}  // namespace vellmoor
