#pragma once

#include "platform/system/error.h"

namespace vellmoor {

// A failure of the cloud sync that carries the failure it came from.
class SyncError : public Error {
public:
    SyncError(const QString& message, std::exception_ptr inner)
        : Error(message), inner_(std::move(inner)), innerMessage_(inner_ ? MessageOf(inner_) : QString()) {}

    const std::exception_ptr& Inner() const { return inner_; }
    // What went wrong underneath, for the log and for analytics.
    const QString& InnerMessage() const { return innerMessage_; }

private:
    std::exception_ptr inner_;
    QString innerMessage_;
};

// The cloud side of a sync could not be read: its existence, its download or the opening of the copy failed.
class SaveDownloadFailedException : public SyncError {
public:
    explicit SaveDownloadFailedException(std::exception_ptr inner)
        : SyncError("Remote save download failed.", std::move(inner)) {}
};

// The cloud file came whole from the store, and is no sound database: downloading it again brings the same bytes.
class DamagedCloudCopyError : public Error {
    using Error::Error;
};

// The cloud file is a save that a newer version of the game wrote: this one neither takes it nor uploads over it.
class NewerCloudCopyError : public Error {
public:
    NewerCloudCopyError(const QString& message, QString version) : Error(message), version(std::move(version)) {}

    QString version;
};

class FileUploadFailedException : public SyncError {
    using SyncError::SyncError;
};

class FileDownloadFailedException : public SyncError {
    using SyncError::SyncError;
};

}  // namespace vellmoor
