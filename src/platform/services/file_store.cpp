/*
 * Turns store paths into addresses and carries out reads, writes and deletions there. The public
 * functions at the end first wait for Reach, then combine the helpers above them. Reads and writes
 * go through Http::Send even when the address is a local file, while deleting, renaming and
 * looking for a local file use the file system directly. A missing object travels between the
 * helpers as a MissingObjectError, which IsFound turns into an answer where absence is acceptable.
 */
#include "platform/services/file_store.h"

#include <QRandomGenerator>

#include "platform/assets/archive_format.h"
#include "platform/records/json.h"
#include "platform/services/http.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"

namespace vellmoor::FileStore {
namespace {

constexpr char kSetting[] = "hosts/file_store";
constexpr char kMetadataSuffix[] = ".metadata";
// 1 << 20 is 1048576 bytes, and the read's timeout is worked out from it too.
constexpr qint64 kMaxMetadataBytes = 1 << 20;

// Empty steps are dropped, so "/a//b" becomes "a/b", and a path with ".." or a backslash is
// refused, which keeps the result below the store's root. An empty address from the settings
// selects the folder in the data folder.
QUrl WriteUrl(const QString& path) {
    const QStringList steps = path.split('/', Qt::SkipEmptyParts);
    if (steps.isEmpty() || steps.contains("..") || path.contains('\\')) throw Error("Not a path in the store: " + path);
    const QUrl url = Settings::Url(kSetting, steps.join('/'));
    return url.isEmpty() ? QUrl::fromLocalFile(Application::DataFolder() + "/file-store/" + steps.join('/')) : url;
}

// The shipped folder is used only when no store is set and the data folder has no such file.
// WriteUrl runs first, so its path check covers the shipped folder as well.
QUrl ReadUrl(const QString& path) {
    const QUrl url = WriteUrl(path);
    if (!Settings::Text(kSetting).isEmpty() || QFile::exists(url.toLocalFile())) return url;
    return QUrl::fromLocalFile(Application::ShippedFolder() + '/' + ArchiveFormat::kStoreFolder + '/' + path);
}

[[noreturn]] void FailMissing(const QString& path) {
    throw MissingObjectError("The store has no " + path);
}

// The message leaves the address out, since it may hold a password.
Task<QByteArray> Send(QString path, HttpRequest request, Attempt attempt) {
    request.owner = attempt;
    const HttpResponse response = co_await Http::Send(request);
    if (response.status == 404) FailMissing(path);
    if (!response.IsSuccess()) {
        // Status 0 carries no answer from a server, so the request's own error text is reported
        // instead.
        const QString cause = response.status == 0 ? response.error : "status " + QString::number(response.status);
        throw Error(QString("%1 %2 failed: %3").arg(request.method, path, cause));
    }
    co_return response.body;
}

Task<QByteArray> Read(QString path, qint64 maxBytes, Progress onProgress = {}, Attempt attempt = {}) {
    return Send(path,
                {.url = ReadUrl(path),
                 .maxBytes = maxBytes,
                 .timeoutSeconds = HttpRequest::TimeoutFor(maxBytes),
                 .onDownloadProgress = std::move(onProgress)},
                attempt);
}

// A WebDAV server wants each folder made first. Its answers do not matter: the folder may be there already.
Task<> MakeFolders(QString path, Attempt attempt = {}) {
    const QStringList steps = path.split('/', Qt::SkipEmptyParts);
    // The last step is the object itself and is left out: "/a/b/c" makes "a/" and then "a/b/",
    // parents first.
    for (qsizetype depth = 1; depth < steps.size(); ++depth) {
        QUrl folder = WriteUrl(steps.first(depth).join('/'));
        folder.setPath(folder.path() + '/');
        co_await Http::Send({.url = folder, .method = "MKCOL", .owner = attempt});
    }
}

Task<> Write(QString path, QByteArray bytes, Progress onProgress = {}, Attempt attempt = {}) {
    const QUrl url = WriteUrl(path);
    co_await Send(path,
                  {.url = url,
                   .method = "PUT",
                   .body = bytes,
                   .timeoutSeconds = HttpRequest::TimeoutFor(bytes.size()),
                   .onUploadProgress = onProgress},
                  attempt);
}

// A temporary object moved into place without overwriting, which a WebDAV server and a folder both do in one step.
Task<bool> Create(QString path, QByteArray bytes) {
    const QUrl url = WriteUrl(path);
    // The random ending keeps two devices creating the same path from writing to one draft.
    const QString draft = path + ".new-" + QString::number(QRandomGenerator::system()->generate64(), 36);
    if (url.isLocalFile()) {
        co_await Write(draft, bytes);
        const QString draftFile = WriteUrl(draft).toLocalFile();
        const bool isMoved = QFile::rename(draftFile, url.toLocalFile());
        if (!isMoved) QFile::remove(draftFile);
        // A rename fails both when the target exists and when the folder cannot be written. Only
        // the first means that another writer won, so the target is looked for before answering
        // false.
        if (!isMoved && !QFile::exists(url.toLocalFile())) throw Error("Cannot write " + path);
        co_return isMoved;
    }
    co_await MakeFolders(path);
    co_await Write(draft, bytes);
    const HttpResponse moved = co_await Http::Send(
        {.url = WriteUrl(draft),
         .method = "MOVE",
         .headers = {{"Destination", url.toString(QUrl::RemoveUserInfo).toUtf8()}, {"Overwrite", "F"}}});
    // The draft goes before either exit below, whatever made the move fail. With "Overwrite: F",
    // status 412 means that the target already exists.
    if (!moved.IsSuccess()) co_await Http::Send({.url = WriteUrl(draft), .method = "DELETE"});
    if (moved.status == 412) co_return false;
    if (!moved.IsSuccess()) {
        throw Error(QString("MOVE %1 failed: %2")
                        .arg(path, moved.status == 0 ? moved.error : "status " + QString::number(moved.status)));
    }
    co_return true;
}

// A local deletion sends no request that could carry the attempt, so the attempt is checked by
// hand. An absent file fails just as a server's 404 does.
Task<> Remove(QString path, Attempt attempt = {}) {
    const QUrl url = WriteUrl(path);
    if (!url.isLocalFile()) {
        co_await Send(path, {.url = url, .method = "DELETE"}, attempt);
    } else if (attempt && !attempt->IsAlive()) {
        throw Error("The attempt to delete " + path + " was ended");
    } else if (QFile file(url.toLocalFile()); !file.exists()) {
        FailMissing(path);
    } else if (!file.remove()) {
        throw Error(QString("Cannot delete %1: %2").arg(file.fileName(), file.errorString()));
    }
}

// Only MissingObjectError becomes false; any other failure passes on to the caller.
template <class T>
Task<bool> IsFound(Task<T> operation) {
    try {
        co_await operation;
        co_return true;
    } catch (const MissingObjectError&) {
        co_return false;
    }
}

Task<> Reach() {
    return OutsideServices::Reach(OutsideService::FileStore);
}

}  // namespace

Task<QByteArray> Get(QString path, qint64 maxBytes, Progress onProgress, Attempt attempt) {
    co_await Reach();
    co_return co_await Read(path, maxBytes, onProgress, attempt);
}

// The metadata tells which save the object is, so it is taken away before the object is replaced and written again
// after: an upload cut short in between leaves an object that names no save, never one that names the save before it.
Task<> Put(QString path, QByteArray bytes, Metadata metadata, Progress onProgress, Attempt attempt) {
    co_await Reach();
    if (!WriteUrl(path).isLocalFile()) co_await MakeFolders(path, attempt);
    // A first upload has no metadata to remove, which is fine. Any other failure stops here, with
    // the old object still untouched.
    co_await IsFound(Remove(path + kMetadataSuffix, attempt));
    co_await Write(path, bytes, onProgress, attempt);
    co_await Write(path + kMetadataSuffix, JsonText(ToJson(metadata.toStdMap())).toUtf8(), {}, attempt);
}

Task<bool> PutNew(QString path, QByteArray bytes) {
    co_await Reach();
    co_return co_await Create(path, bytes);
}

Task<Metadata> GetMetadata(QString path, Attempt attempt) {
    if (!co_await Exists(path, attempt)) FailMissing(path);
    // The task is kept in a variable because IsFound tells only whether it succeeded; the bytes
    // are then taken from its result. An object without metadata gives an empty map, but a missing
    // object is an error.
    const Task<QByteArray> read = Read(path + kMetadataSuffix, kMaxMetadataBytes, {}, attempt);
    if (!co_await IsFound(read)) co_return {};
    co_return FromJsonText<Metadata>(read.Result(), {path + kMetadataSuffix});
}

Task<bool> Exists(QString path, Attempt attempt) {
    co_await Reach();
    const QUrl url = ReadUrl(path);
    if (url.isLocalFile()) co_return QFileInfo(url.toLocalFile()).isFile();
    co_return co_await IsFound(Send(path, {.url = url, .method = "HEAD"}, attempt));
}

Task<> Delete(QString path) {
    co_await Reach();
    co_await Remove(path);
    // Reached only once the object is gone, so deleting a missing object fails and leaves any
    // metadata alone.
    co_await IsFound(Remove(path + kMetadataSuffix));
}

}  // namespace vellmoor::FileStore
