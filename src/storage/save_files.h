#pragma once

#include "platform/async/event.h"
#include "platform/system/error.h"

namespace vellmoor {

// A database file that the game cannot trust: it failed its check when opened, or a read found it broken. The game
// never writes it again. It has been moved aside, and stays there until the player says what becomes of it.
class DamagedSaveError : public PlayerError {
public:
    DamagedSaveError(const QString& path, const QString& keptAside, const QString& cause);

    QString path;
    QString keptAside;
    QString cause;
};

// A save that a newer version of the game wrote. The newer version may keep more in it than this one knows of, and
// every row that this one wrote back would lose that, so the game never writes it: the player is asked to update.
class NewerSaveError : public PlayerError {
public:
    NewerSaveError(const QString& path, const QString& version);

    QString path;
    QString version;
};

class SqlConnection;

// The checks and the keeping aside that every database file goes through.
namespace SaveFiles {

// What is wrong with the file, or empty when it is sound or does not exist.
QString Problem(const QString& path);

// The version of the game that last wrote the file, when it is newer than this one; empty otherwise, and for a file
// that records none.
QString NewerVersion(const QString& path);

// The first time in a process, checks the file; one that fails is moved aside and thrown as a DamagedSaveError. So is
// a missing file whose damaged predecessor still waits for the player's choice. A sound file that a newer game wrote
// stays where it is and is thrown as a NewerSaveError, at this check and every later one.
void Check(const QString& path);
// Whether the file is damaged or was written by a newer game: either way nothing is written to it.
bool IsRefused(const QString& path);

// Whether the file was made with larger pages than the game now uses. Such a save is rewritten with the game's pages
// only once it has been read whole (see SQLDatabase): damage that only a read finds, such as a column name with a
// flipped bit, must keep aside the file that the player had, not the game's rewrite of it.
bool HasLargePages(SqlConnection& connection);
// The rewrite is one transaction under the rollback journal: a kill or a full disk leaves the file as it was, and one
// that cannot be rewritten now is left as it is and tried again at the next start.
void UseSmallPages(const QString& path, SqlConnection& connection);

// For damage found while the file was in use, once nothing has it open: moves it aside and tells the player.
DamagedSaveError TreatAsDamaged(const QString& path, const QString& cause);

// The player's choices. Restoring puts the kept copy back, to be checked again; starting afresh leaves it aside and
// begins a new, empty file. Nothing is written to the file in this process until it is forgotten, so a game whose
// services have seen the damage starts again.
void Restore(const DamagedSaveError& damage);
void StartAfresh(const DamagedSaveError& damage);
void Forget(const DamagedSaveError& damage);

// A file, and why the game's progress is no longer being stored in it.
inline Event<const QString&, const QString&> OnProgressUnsaved;

// A copy of a save from elsewhere (the cloud) that was not taken because a newer game wrote it: its name, and the
// version that wrote it.
inline Event<const QString&, const QString&> OnNewerCopyRefused;

}  // namespace SaveFiles
}  // namespace vellmoor
