#pragma once

#include <memory>

#include "platform/system/error.h"

namespace vellmoor {

// The data folder's claim to one running copy of the game. It is the system's own lock on a file, so it ends with its
// process however that ends, and a lock file left behind, empty or foreign, keeps nobody out.
class DataFolderLock {
public:
    static QString PathIn(const QString& folder);

    // Throws a PlayerError that names the lock file, and what holds it when another copy does.
    static std::unique_ptr<DataFolderLock> Take(const QString& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    DataFolderLock(int descriptor, QString path) : descriptor_(descriptor), path_(std::move(path)) {}

    int descriptor_;
    QString path_;
};

namespace DataFolder {

// SQLite opens no file whose full path is longer than 512 bytes; the longest file the game opens in its folder is the
// save's temporary copy during a rewrite.
constexpr int kMaxPathBytes = 480;

// Makes the folder if need be. Throws a PlayerError when the game could not keep its files there: a path too long, a
// folder that cannot be written, or a file or folder in it that is read-only.
void Check(const QString& folder);

}  // namespace DataFolder
}  // namespace vellmoor
