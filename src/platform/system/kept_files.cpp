// KeepWholeFile of files.h, apart from files.cpp: the packer builds that alone, without the log.
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/log.h"

namespace vellmoor {

bool KeepWholeFile(const QString& path, const QByteArray& bytes, FileReaders readers) {
    try {
        WriteWholeFile(path, bytes, readers);
        return true;
    } catch (const Error& error) {
        const QString message = error.what();
        Log::Error(message + "; it keeps what it held before");
        // What follows "Cannot write PATH: ".
        OnKeptFileUnwritten(path, message.mid(message.indexOf(path) + path.size() + 2));
        return false;
    }
}

}  // namespace vellmoor
