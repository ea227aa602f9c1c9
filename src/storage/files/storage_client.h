#pragma once

#include <QMap>

#include "platform/assets/asset.h"
#include "platform/async/task.h"

// The client of the file store, with time-outs that progress renews, and retries. Any provider but Cloud is an Error.
namespace vellmoor {

NAMED_ENUM(ProviderType, Cloud);
NAMED_ENUM(FileExistsResult, NotExists, Exists, Unknown);

struct StorageConfig : Asset {
    ProviderType providerType = ProviderType::Cloud;
    float timeOut = 0;
    int retryCount = 0;
    RECORD(StorageConfig, providerType, timeOut, retryCount)
};

struct UploadProperties {
    // Real seconds that an attempt may go without progress.
    float TimeOut = 0;
    // A stalled attempt spends one, a failed one two.
    int MaxRetryCount = 0;
    // Given a fraction.
    std::function<void(float)> OnProgressUpdate;
};

struct DownloadProperties {
    float TimeOut = 0;
    int MaxRetryCount = 0;
    // In bytes, whatever the name says. A longer answer is cut as it comes.
    qint64 MaxMbDownloadAmount = 100;
    std::function<void(float)> OnProgressUpdate;
};

// The texts that the store keeps beside an object.
class CloudFileMetadata {
public:
    using Values = QMap<QString, QString>;

    explicit CloudFileMetadata(Values stored = {}) : customMetadata_(std::move(stored)) {}

    std::optional<QString> TryGetCustomMetadata(const QString& key) const;
    void SetCustomMetadata(const QString& key, const QString& value);
    // What an upload sends: every key, old and new, once any has been set.
    Values GetChanges() const { return isChanged_ ? customMetadata_ : Values(); }

private:
    Values customMetadata_;
    bool isChanged_ = false;
};

namespace StorageUploader {

// Gives the stored object's metadata. Fails once the attempts are spent.
Task<CloudFileMetadata> UploadData(QString path, QByteArray data, ProviderType provider, UploadProperties properties,
                                   CloudFileMetadata metadata = CloudFileMetadata());

}  // namespace StorageUploader

namespace StorageDownloader {

// These give none when the object does not exist or the attempts are spent.
Task<std::optional<QByteArray>> Download(QString path, ProviderType provider, DownloadProperties properties);
Task<std::optional<CloudFileMetadata>> GetFileMetadata(QString path, ProviderType provider,
                                                       DownloadProperties properties);
// Asked once, with no time-out; so is Delete.
Task<FileExistsResult> FileExistInRemoteServer(QString path, ProviderType provider);

}  // namespace StorageDownloader

namespace StorageDeleter {

Task<bool> Delete(QString path, ProviderType provider);

}  // namespace StorageDeleter

namespace StorageServiceUtils {

// Eight characters from '0' to '?'.
QString CheckSum(const QByteArray& data);
// In kilobytes, to one decimal.
double GetSize(const QByteArray& bytes);
// In bytes.
qint64 GetFileSize(const QString& path);
QString BytesToString(const QByteArray& bytes);
bool IsNetworkAvailable();

}  // namespace StorageServiceUtils
}  // namespace vellmoor
