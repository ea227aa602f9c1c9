#pragma once

#include <QMap>

#include "platform/async/task.h"

namespace vellmoor {

class MissingObjectError : public Error {
    using Error::Error;
};

// The store of downloads and cloud saves: the folder or WebDAV server in the setting "hosts/file_store". By default it
// is a folder in the data folder, laid over the read-only one that ships with the game.
//
// Paths start with '/'. Every operation answers on a later frame, and fails with a MissingObjectError or another Error.
// Those that take an attempt end at once when it ends, with each request they have open, and send nothing more.
namespace FileStore {

// Kept in a file beside the object.
using Metadata = QMap<QString, QString>;
// `total` is -1 while it is unknown.
using Progress = std::function<void(qint64 done, qint64 total)>;

using Attempt = std::optional<Owner>;

Task<QByteArray> Get(QString path, qint64 maxBytes, Progress onProgress, Attempt attempt = {});
// Replaces the object and its metadata. While it is under way the object has no metadata, so that one cut short
// leaves none rather than that of the object before.
Task<> Put(QString path, QByteArray bytes, Metadata metadata, Progress onProgress, Attempt attempt = {});
// Writes the object, without metadata, only when the store has none under that path: of two devices that try at
// once, one wins. Answers whether this one did.
Task<bool> PutNew(QString path, QByteArray bytes);
Task<Metadata> GetMetadata(QString path, Attempt attempt = {});
Task<bool> Exists(QString path, Attempt attempt = {});
Task<> Delete(QString path);

}  // namespace FileStore
}  // namespace vellmoor
