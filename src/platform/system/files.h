#pragma once

#include <QString>

#include "platform/async/event.h"

namespace vellmoor {

// Who may read a file that the game writes: a secret (the sign-in's token) is for the player's own user alone.
enum class FileReaders { Everyone, OwnerOnly };

// Both throw an Error that names the file.
QByteArray ReadWholeFile(const QString& path);
// Makes the folder if need be. The file is replaced whole or not at all: until every byte of the new one has reached
// the disk, the old one stays as it was.
void WriteWholeFile(const QString& path, const QByteArray& bytes, FileReaders readers = FileReaders::Everyone);

// For a file that the game keeps for the player, beside the saves (the preferences, the sign-in, the test store's
// purchases): written as by WriteWholeFile, and a write that fails is logged and raised as OnKeptFileUnwritten rather
// than thrown, since play goes on with what is in memory. True when the file was written.
bool KeepWholeFile(const QString& path, const QByteArray& bytes, FileReaders readers = FileReaders::Everyone);
// The file's path and why it could not be written, so that the player is told that their progress is not saved.
inline Event<const QString&, const QString&> OnKeptFileUnwritten;

}  // namespace vellmoor
