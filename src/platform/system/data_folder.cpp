/*
 * Checks that the game can write its data folder, and claims that folder for one process. Check
 * makes the folder and looks through everything in it; Take then opens a lock file there, locks it
 * and writes the process id and host name into it. A copy that fails to get the lock reads that
 * text to tell the player who holds it. Take does not make the folder, so it must exist by then.
 */
#include "platform/system/data_folder.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace vellmoor {
namespace {

constexpr auto kLockName = "vellmoor.lock";
constexpr auto kCannotWriteKey = "startup_cannot_write";

PlayerError CannotWrite(const QString& path, const QString& cause) {
    // Both values go to arg in one call, so a path that itself contains %2 is not filled in a
    // second time.
    return PlayerError(kCannotWriteKey, {path, cause},
                       QString("Vellmoor cannot write %1 (%2), so nothing would be saved. Make it writable, or choose "
                               "another data folder with --data-dir.")
                           .arg(path, cause));
}

QString HostName() {
    // One byte is held back from gethostname, so a name cut to fit still ends in a zero.
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return QString::fromLocal8Bit(name);
}

// What the holder wrote into the lock file: its process and its computer.
PlayerError InUse(const QString& folder, const QString& lockPath, int descriptor) {
    QByteArray written(256, '\0');
    const ssize_t size = pread(descriptor, written.data(), written.size(), 0);
    // "4242 desk" and its line end become two words, process and computer. An empty file, a failed
    // read or foreign text does not fit that form and gets the general message below.
    const QStringList words = QString::fromUtf8(written.left(std::max<ssize_t>(size, 0))).simplified().split(' ');
    bool isPid = false;
    const qint64 pid = words.value(0).toLongLong(&isPid);
    if (isPid && words.size() == 2) {
        return PlayerError("startup_folder_in_use", {folder, QString::number(pid), words[1], lockPath},
                           QString("Another copy of Vellmoor (process %1 on %2) is using the data folder %3. Close it, "
                                   "then start again. The lock it holds is %4.")
                               .arg(QString::number(pid), words[1], folder, lockPath));
    }
    return PlayerError("startup_folder_locked", {folder, lockPath},
                       QString("Another program is using the data folder %1: it holds the lock %2. Close it, then "
                               "start again.")
                           .arg(folder, lockPath));
}

bool IsSameFile(int descriptor, const QString& path) {
    // The device and inode together identify a file. When the name is already gone, stat fails and
    // the answer is no, which sends Take round its loop again.
    struct stat opened{}, named{};
    return fstat(descriptor, &opened) == 0 && stat(QFile::encodeName(path), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Root may write anything, but a file that its player has made read-only is not the game's to write.
bool IsReadOnly(const QString& path) {
    struct stat status{};
    // An entry that has vanished since it was listed does not count as read-only.
    if (stat(QFile::encodeName(path), &status) != 0) return false;
    // The mode bits catch a 0444 file even for root, whom access would let through. access catches
    // the rest, such as another user's 0644 file or a file system mounted read-only.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(QFile::encodeName(path), W_OK) != 0;
}

}  // namespace

QString DataFolderLock::PathIn(const QString& folder) {
    return folder + '/' + kLockName;
}

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const QString& folder) {
    const QString path = PathIn(folder);
    // A copy that is quitting removes the file between our opening and our locking it: then we lock a new one.
    while (true) {
        // The file is not truncated here, because it may hold another copy's text. O_CLOEXEC lets
        // the lock go when Application::Restart replaces this process; otherwise the new copy
        // would find the folder locked by its own process.
        const int descriptor = open(QFile::encodeName(path), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) throw CannotWrite(path, qt_error_string(errno));
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            // Saved first, since later calls may change errno. The guard closes the descriptor
            // only after InUse has read from it.
            const int cause = errno;
            const auto closing = qScopeGuard([&] { close(descriptor); });
            if (cause == EWOULDBLOCK) throw InUse(folder, path, descriptor);
            throw CannotWrite(path, qt_error_string(cause));
        }
        if (!IsSameFile(descriptor, path)) {
            close(descriptor);
            continue;
        }
        const QByteArray holder = QByteArray::number(getpid()) + ' ' + HostName().toUtf8() + '\n';
        // Cleared only now that the lock is held. Writing "77 desk" over a longer "12345 desktop"
        // would otherwise leave a third word behind, and InUse would no longer recognise the
        // holder.
        if (ftruncate(descriptor, 0) != 0 ||
            pwrite(descriptor, holder.constData(), holder.size(), 0) != holder.size()) {
            const int cause = errno;
            close(descriptor);
            throw CannotWrite(path, qt_error_string(cause));
        }
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(descriptor, path));
    }
}

// Removed while still held, so that no other copy can lock the old file once this one lets go.
DataFolderLock::~DataFolderLock() {
    unlink(QFile::encodeName(path_));
    close(descriptor_);
}

void DataFolder::Check(const QString& folder) {
    // Counted in encoded bytes, not in characters: in UTF-8 an accented letter takes two. A path
    // of exactly 480 bytes passes.
    const qsizetype length = QFile::encodeName(folder).size();
    if (length > kMaxPathBytes) {
        throw PlayerError("startup_folder_too_long", {QString::number(length), QString::number(kMaxPathBytes), folder},
                          QString("The data folder's path is %1 characters long; Vellmoor keeps its saves only in a "
                                  "folder whose path has at most %2: %3. Choose a shorter one with --data-dir.")
                              .arg(QString::number(length), QString::number(kMaxPathBytes), folder));
    }
    if (!QDir().mkpath(folder)) throw CannotWrite(folder, "the folder cannot be made");
    if (IsReadOnly(folder)) throw CannotWrite(folder, "the folder is read-only");
    // Hidden entries count too. Linked folders are not entered, as the iterator does not follow
    // links by default.
    QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        // A link is skipped because stat would judge its target, which may lie outside the folder.
        // The lock file is left to Take, which reports its own failure to open it.
        if (entries.fileInfo().isSymLink() || entries.fileName() == kLockName) continue;
        if (IsReadOnly(path)) throw CannotWrite(path, "it is read-only");
    }
}

}  // namespace vellmoor
