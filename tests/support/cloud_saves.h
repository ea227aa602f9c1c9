#pragma once

#include <QFile>

#include "cloud/i_remote_database_service.h"
#include "economy/i_credits.h"
#include "platform/system/application.h"
#include "run/progression_dao.h"
#include "storage/database_provider.h"
#include "storage/i_database_service.h"
#include "support/hub_progress.h"

namespace vellmoor {

// What a save holds, as far as the player is shown when two of them disagree.
struct SaveFigures {
    int startedRuns = 0;
    RunHighscore best;
    double coins = 0;
    double gems = 0;
    // Unix seconds.
    qint64 lastPlayed = 0;
};

// Plays the game's own save to those figures, through the wallet, the campaign and the run's own record.
inline void PlayTo(Harness& game, const SaveFigures& figures) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, figures.coins, "test");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, figures.gems, "test");
    SetHighscore(game, figures.best);
    std::vector<ProgressionDao> runs = game.Await(GameDatabase()->GetTable<ProgressionDao>());
    if (runs.empty()) runs.emplace_back();
    runs.front().StartedRuns = figures.startedRuns;
    GameDatabase()->InsertData(runs.front());
}

struct ConflictingSaves {
    Ref<Save> local;
    Ref<Save> remote;
};

// The cloud side is a copy of the game's save file as it stood at the cloud's figures, in a file of its own, as a
// download leaves it; the game's own save then goes on to the local figures.
inline ConflictingSaves MakeConflictingSaves(Harness& game, const SaveFigures& local, const SaveFigures& cloud) {
    PlayTo(game, cloud);
    const QString path = Application::DataFolder() + "/CloudDatabase_Remote.db";
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(game.Await(GameDatabase()->GetBytes())) < 0) {
        throw Error("Could not write " + path);
    }
    copy.close();
    const auto remote = DatabaseProvider::Create("CloudDatabase", path, DataMigrationOptions::Ignore);
    game.Await(remote->Initialized());
    PlayTo(game, local);
    const auto side = [](Ref<IDatabase> database, qint64 lastPlayed, const QString& id) {
        return std::make_shared<Save>(
            Save::DatabaseMap{{"CloudDatabase", std::move(database)}},
            FileMetadata{.CreationDate = lastPlayed - 86400, .TimeStamp = lastPlayed, .Id = id});
    };
    return {side(GameDatabase(), local.lastPlayed, "local"), side(remote->GetDatabase(), cloud.lastPlayed, "cloud")};
}

inline SaveConflict ConflictOf(const ConflictingSaves& saves) {
    return ConflictInfo<Save>::CreateConflict(saves.local, saves.remote);
}

}  // namespace vellmoor
