#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Testers' operations on the data folder: deleting the saves, wiping the folder, and up to five numbered snapshots of
// it in its folder "Snapshots". The running game's log and its claim on the folder belong to no snapshot.
namespace DatabaseTools {

constexpr int kSnapshotCount = 5;

// Deletes the ".db" files directly in the data folder; sub-folders are left alone.
void ClearDB();
// Deletes everything in the data folder but the snapshots, and the cache.
void ClearPersistentFiles();
void ClearPreferences();

QString GetSnapshotPath(int number);
bool HasSnapshot(int number);
// Replaces snapshot `number` with a copy of the data folder, once every queued write is in it.
void SaveSnapshot(int number);
// Puts snapshot `number` in place of the data folder's content, after every queued write has been run and every
// database closed. Without that snapshot, or when a save in it is damaged, it changes nothing, closes nothing and gives
// false. The game must quit afterwards: its services still hold what the old files said.
bool LoadSnapshot(int number);
void ClearSnapshot(int number);

// Where a path of the data folder lies in snapshot `number`, and back.
QString PathInSnapshot(const QString& path, int number);
QString PathInDataPath(const QString& path, int number);
// Copies a folder of the data folder into snapshot `number`, nested folders and all.
void CopyRecursivelyToSnapshot(int number, const QString& sourceFolder);

}  // namespace DatabaseTools

// The data folder's entries on the testers' panel, in its section "database". Those that change the saves close every
// database first and quit, so that the next start reads the files afresh.
namespace DatabaseQATools {

// Runs what every database has queued, then closes it for the rest of the run. Only right before quitting.
void CloseAllDbConnections();
void QuitApplication();

// These wait for the end of the frame first, so that what it wrote is queued too.
Task<> ClearDbQaTool();
Task<> ClearPreferencesQaTool();
Task<> ClearPersistentDataQaTool();
Task<> LoadSnapQaTool(int number);
void SaveSnapQaTool(int number);
void ClearSnapQaTool(int number);
Task<QString> SnapshotQAToolsLabel(int number);

}  // namespace DatabaseQATools
}  // namespace vellmoor
