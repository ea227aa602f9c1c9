/*
 * Moves bytes and metadata to and from the file store, ending attempts that stall and trying
 * again. Uploads, downloads and metadata requests each make one Transfer for all their attempts;
 * its Watch runs one attempt at a time and leaves the value of a successful one in `result`.
 * Progress and the stall check meet in lastMoved_, which the handler renews and Watch reads.
 * Existence checks and deletes go to the store once, without a Transfer, and turn an Error into a
 * return value.
 */
#include "storage/files/storage_client.h"

#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/services/file_store.h"

namespace vellmoor {

REGISTER_ASSETS(StorageConfig);

namespace {

constexpr auto kTag = PackageLogTags::Storage;

void RequireCloud(ProviderType provider) {
    if (provider != ProviderType::Cloud) throw Error("There is no store of the kind " + EnumName(provider));
}

// Doubles with each step: 0 gives 4 seconds, 1 gives 8, 2 gives 16.
double BackOffSeconds(int attempts) {
    return std::pow(2.0, attempts + 2);
}

// One operation across its attempts. An attempt that stalls is ended, with the requests it has open, before the next
// begins: the store never has two of one operation's writes under way, nor memory two of its downloads.
template <class T>
class Transfer : public Shared {
public:
    struct Failure {
        QString message;
        // Lets Download stop at once, as asking again would not bring the object.
        bool isMissing = false;
    };

    explicit Transfer(std::function<void(float)> onProgressUpdate, QString startMessage = {})
        : onProgressUpdate_(std::move(onProgressUpdate)), startMessage_(std::move(startMessage)) {}

    // The handler holds a reference to the transfer, so a late call still finds it alive. Any call
    // renews the time, but only a known total gives a fraction: 512 of 2048 reports 0.25, and a
    // total of 0 reports nothing.
    FileStore::Progress ProgressHandler() {
        return [self = RefTo(this)](qint64 done, qint64 total) {
            self->lastMoved_ = Time::RealNow();
            if (total > 0) self->Report(static_cast<float>(done) / static_cast<float>(total));
        };
    }

    // Ends with the attempt, or when nothing has moved for `timeOut`, having ended it. Gives the attempt's failure.
    Task<std::optional<Failure>> Watch(std::function<Task<T>(FileStore::Attempt)> begin, float timeOut) {
        // Ends the attempt however this ends, also when whoever awaits it is stopped.
        Lifetime attempt("an attempt at the file store");
        const Task<std::optional<Failure>> outcome = Collect(begin(attempt), attempt);
        // Set anew for each attempt; otherwise the pause since the last one's progress would count
        // as a stall.
        lastMoved_ = Time::RealNow();
        co_await Until([&] { return outcome.IsCompleted() || Time::RealNow() - lastMoved_ >= timeOut; });
        attempt.End();
        // None stands for a success as well as for a stall, so the callers must look at `result`
        // to tell them apart.
        co_return outcome.IsCompleted() ? outcome.Result() : std::nullopt;
    }

    std::optional<T> result;

private:
    // Keeps a value only while its attempt is alive, so that a late answer from one that was given
    // up cannot become the result.
    Task<std::optional<Failure>> Collect(Task<T> attempt, Owner owner) {
        try {
            const T value = co_await attempt;
            if (!owner.IsAlive()) co_return std::nullopt;
            result = value;
            Report(1);
            co_return std::nullopt;
        } catch (const Error& error) {
            // An attempt that was given up fails by being ended, which is no news.
            if (!owner.IsAlive()) co_return std::nullopt;
            LogError(kTag, error.what());
            co_return Failure{error.what(), dynamic_cast<const MissingObjectError*>(&error) != nullptr};
        }
    }

    // Every report reaches the caller, also one that repeats the last; the start line comes with each while nothing has
    // arrived yet.
    void Report(float fraction) {
        // Tested before fraction_ takes the new value, so the line is logged even when the first
        // report already carries progress.
        if (!startMessage_.isEmpty() && fraction_ == 0) LogInfo(kTag, startMessage_);
        fraction_ = fraction;
        if (onProgressUpdate_) onProgressUpdate_(fraction);
    }

    std::function<void(float)> onProgressUpdate_;
    QString startMessage_;
    float fraction_ = 0;
    double lastMoved_ = 0;
};

// The arguments are taken by value because the coroutine needs them beyond its first wait. The
// result is made from the metadata that was sent, so it is empty when there were no changes to
// send.
Task<CloudFileMetadata> Put(QString path, QByteArray data, FileStore::Metadata metadata, FileStore::Progress progress,
                            FileStore::Attempt attempt) {
    co_await FileStore::Put(path, data, metadata, progress, attempt);
    co_return CloudFileMetadata(metadata);
}

}  // namespace

// None means that the key is absent; a key stored with an empty text gives that empty text.
std::optional<QString> CloudFileMetadata::TryGetCustomMetadata(const QString& key) const {
    return customMetadata_.contains(key) ? std::optional(customMetadata_[key]) : std::nullopt;
}

// Setting a key to the value it already has counts as a change too, and makes GetChanges give the
// whole map.
void CloudFileMetadata::SetCustomMetadata(const QString& key, const QString& value) {
    customMetadata_[key] = value;
    isChanged_ = true;
}

Task<CloudFileMetadata> StorageUploader::UploadData(QString path, QByteArray data, ProviderType provider,
                                                    UploadProperties properties, CloudFileMetadata metadata) {
    RequireCloud(provider);
    const auto transfer = std::make_shared<Transfer<CloudFileMetadata>>(properties.OnProgressUpdate);
    // Stays last in the text of the final Error, as newer failures are put in front; it is the
    // whole text when each attempt stalled or none was allowed.
    QStringList failures{"MaxRetriesReached"};
    for (int attempts = 0; !transfer->result;) {
        if (attempts >= properties.MaxRetryCount) throw Error(failures.join("; "));
        const auto failure = co_await transfer->Watch(
            [=](FileStore::Attempt attempt) {
                return Put(path, data, metadata.GetChanges(), transfer->ProgressHandler(), attempt);
            },
            properties.TimeOut);
        if (transfer->result) break;

        LogError(kTag, "Reached Timeout while uploading at " + path);
        ++attempts;
        if (failure) {
            failures.prepend(failure->message);
            // With a MaxRetryCount of 3, the first failure raises attempts to 1, waits 8 seconds
            // and leaves 2; the second raises it to 3, waits 32 seconds and leaves 4, which ends
            // the loop. A stall skips this pause.
            co_await RealSeconds(BackOffSeconds(attempts++));
        }
    }
    co_return *transfer->result;
}

Task<std::optional<QByteArray>> StorageDownloader::Download(QString path, ProviderType provider,
                                                            DownloadProperties properties) {
    RequireCloud(provider);
    LogInfo(kTag, " Downloading at " + path);
    const auto transfer =
        std::make_shared<Transfer<QByteArray>>(properties.OnProgressUpdate, "Starting file download...");
    // A MaxRetryCount of 0 makes no request and gives none.
    for (int attempts = 0; !transfer->result && attempts < properties.MaxRetryCount; ++attempts) {
        const auto failure = co_await transfer->Watch(
            [&](FileStore::Attempt attempt) {
                return FileStore::Get(path, properties.MaxMbDownloadAmount, transfer->ProgressHandler(), attempt);
            },
            properties.TimeOut);
        if (failure && failure->isMissing) break;
        if (failure) co_await Seconds(BackOffSeconds(attempts));
    }
    co_return transfer->result;
}

Task<std::optional<CloudFileMetadata>> StorageDownloader::GetFileMetadata(QString path, ProviderType provider,
                                                                          DownloadProperties properties) {
    RequireCloud(provider);
    const auto transfer =
        std::make_shared<Transfer<FileStore::Metadata>>(properties.OnProgressUpdate, "Starting metadata download...");
    for (int attempts = 0; attempts < properties.MaxRetryCount; ++attempts) {
        // The request gets no progress handler, so nothing renews the time and TimeOut bounds the
        // whole attempt.
        const auto failure = co_await transfer->Watch(
            [&](FileStore::Attempt attempt) { return FileStore::GetMetadata(path, attempt); }, properties.TimeOut);
        if (transfer->result) co_return CloudFileMetadata(*transfer->result);
        if (!failure) LogInfo(kTag, "Reached timeout while downloading metadata for " + path);
    }
    co_return std::nullopt;
}

Task<FileExistsResult> StorageDownloader::FileExistInRemoteServer(QString path, ProviderType provider) {
    RequireCloud(provider);
    try {
        co_return co_await FileStore::Exists(path) ? FileExistsResult::Exists : FileExistsResult::NotExists;
    } catch (const Error& error) {
        LogInfo(kTag, error.what());
        // Kept apart from NotExists, so that a failed request is not taken for a missing object.
        co_return FileExistsResult::Unknown;
    }
}

Task<bool> StorageDeleter::Delete(QString path, ProviderType provider) {
    RequireCloud(provider);
    try {
        co_await FileStore::Delete(path);
        co_return true;
    } catch (const Error& error) {
        LogError(kTag, error.what());
        co_return false;
    }
}

// Adds up each byte's low seven bits times its position, counted from 1, modulo 2^32, and writes
// the sum four bits at a time, lowest first. For "ab" that is 97 * 1 + 98 * 2 = 293, or 0x125,
// which gives "52100000". Empty data gives eight zeros.
QString StorageServiceUtils::CheckSum(const QByteArray& data) {
    quint32 sum = 0;
    quint32 position = 0;
    for (const char byte : data) sum += (byte & 0x7F) * ++position;
    QString text;
    for (int shift = 0; shift < 32; shift += 4) text += QChar('0' + ((sum >> shift) & 0xF));
    return text;
}

double StorageServiceUtils::GetSize(const QByteArray& bytes) {
    // Scaled by ten around the rounding to keep one decimal: 1300 bytes are 1.27 kilobytes, 12.7
    // rounds to 13, and the result is 1.3.
    return std::nearbyint(static_cast<double>(bytes.size()) / 1024 * 10) / 10;
}

qint64 StorageServiceUtils::GetFileSize(const QString& path) {
    // QFileInfo gives a size of 0 for a missing file, which would look like an empty one.
    if (!QFile::exists(path)) throw Error("There is no file " + path);
    return QFileInfo(path).size();
}

// Reads the bytes as ASCII: one with its top bit set becomes a question mark, so the text has as
// many characters as there are bytes.
QString StorageServiceUtils::BytesToString(const QByteArray& bytes) {
    QString text;
    for (const char byte : bytes) text += QLatin1Char(byte & 0x80 ? '?' : byte);
    return text;
}

bool StorageServiceUtils::IsNetworkAvailable() {
    return Device::HasNetwork();
}

}  // namespace vellmoor
