#pragma once

#include "cloud/i_authentication_service.h"
#include "storage/files/storage_client.h"

namespace vellmoor {

// The tag of every line that the cloud sync logs.
inline constexpr auto kRemoteDatabaseTag = "Remote Database";

// The player's own files in the cloud file store, under "user/<account id>/". Nothing reaches the store unless the
// player is signed in to an account that is not anonymous; otherwise each operation logs why and gives a neutral
// answer.
class StorageWrapper : public Shared {
public:
    // What a synced save may weigh to be downloaded. A larger one still uploads.
    static constexpr int kMaxDownloadBytes = 1'000'000;
    static constexpr float kTimeOutSeconds = 30;
    static constexpr int kMaxRetryCount = 2;

    explicit StorageWrapper(Ref<IAuthenticationService> authService);

    static QString FormatUserDataPath(const QString& userId, const QString& fileName);

    // Signed in, and not anonymously.
    bool IsEnabled() const;

    // Fails with a FileUploadFailedException. Given an account id, refuses to send anything under any other account:
    // the bytes were read for that one.
    Task<> UploadUserDataAsync(QString fileName, QByteArray data, CloudFileMetadata::Values customMetadata,
                               QString forAccount = {});
    // The account whose folder the files are in now.
    QString AccountId() const { return authService_->LoggedUser().Id(); }
    // Empty while not enabled; fails with a FileDownloadFailedException, also when the store gave nothing.
    Task<QByteArray> DownloadUserDataAsync(QString fileName);
    // Unknown while not enabled, and when the store could not tell.
    Task<FileExistsResult> UserFileExists(QString fileName);
    // None while not enabled, and when it could not be read.
    Task<std::optional<CloudFileMetadata>> DownloadUserFileMetadataAsync(QString fileName);

private:
    QString Reason() const;
    // The store's path of the file under the account that is signed in now.
    QString StorePath(const QString& fileName) const;

    DownloadProperties downloadProperties_;
    UploadProperties uploadProperties_;
    Ref<IAuthenticationService> authService_;
};

}  // namespace vellmoor
