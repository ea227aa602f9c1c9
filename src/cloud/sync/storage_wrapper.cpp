/*
 * Moves whole files between memory and the signed-in player's folder in the cloud store. Each
 * transfer or question first asks IsEnabled, then builds its path from the current account inside
 * its try block, so an unusable account id ends like another failure of that operation. Uploads
 * and downloads report failure by throwing, while the existence and metadata questions log it and
 * give back Unknown or nothing. No account is kept here: a call uses the one signed in at that
 * moment.
 */
#include "cloud/sync/storage_wrapper.h"

#include "cloud/sync/sync_errors.h"
#include "core/logging/i_logger.h"
#include "platform/async/time.h"

namespace vellmoor {
namespace {

constexpr auto kTag = kRemoteDatabaseTag;

// Rounded to a whole number: 0.456 becomes 46.
QString Percent(float fraction) {
    return QString::number(qRound(fraction * 100));
}

}  // namespace

// Both directions share the time-out and the retry count. The progress lambdas capture nothing, so
// they do not depend on the wrapper's lifetime.
StorageWrapper::StorageWrapper(Ref<IAuthenticationService> authService)
    : downloadProperties_{.TimeOut = kTimeOutSeconds,
                          .MaxRetryCount = kMaxRetryCount,
                          .MaxMbDownloadAmount = kMaxDownloadBytes,
                          .OnProgressUpdate =
                              [](float fraction) { LogInfo(kTag, "Download progress... " + Percent(fraction) + '%'); }},
      uploadProperties_{
          .TimeOut = kTimeOutSeconds,
          .MaxRetryCount = kMaxRetryCount,
          .OnProgressUpdate = [](float fraction) { LogInfo(kTag, " Upload progress... " + Percent(fraction) + '%'); }},
      authService_(std::move(authService)) {}

// For user u1 and file a.db this gives user/u1/a.db, to which StorePath adds the leading slash.
QString StorageWrapper::FormatUserDataPath(const QString& userId, const QString& fileName) {
    return "user/" + userId + "/" + fileName;
}

bool StorageWrapper::IsEnabled() const {
    return authService_->IsLoggedIn() && !authService_->IsAnonymous();
}

// Meant for when IsEnabled is false: for a player with a full account the second text would be
// untrue.
QString StorageWrapper::Reason() const {
    return authService_->IsLoggedIn() && authService_->IsAnonymous() ? "Logged user is anonymous"
                                                                     : "User is not logged in";
}

// An account id is one step of the path: one that could climb out of the account's folder reaches no file.
QString StorageWrapper::StorePath(const QString& fileName) const {
    const QString id = AccountId();
    // Dots are refused only when they are the whole id: a..b passes, while .. and a/b do not.
    if (id.isEmpty() || id == "." || id == ".." || id.contains('/') || id.contains('\\')) {
        throw Error("The account id cannot name a folder of the file store");
    }
    return '/' + FormatUserDataPath(id, fileName);
}

Task<> StorageWrapper::UploadUserDataAsync(QString fileName, QByteArray data, CloudFileMetadata::Values customMetadata,
                                           QString forAccount) {
    // Skipping is no error, so a caller that has to know whether the file was sent must look at
    // the account itself.
    if (!IsEnabled()) {
        LogInfo(kTag, "Cannot upload file " + fileName + ": " + Reason());
        co_return;
    }
    try {
        // No wait lies between this test and StorePath, so the account tested is the one whose
        // folder is written. An empty forAccount skips the test.
        if (!forAccount.isEmpty() && forAccount != AccountId()) {
            throw Error("The player signed in to another account while " + fileName + " was being read");
        }
        CloudFileMetadata metadata;
        for (const auto& [key, value] : customMetadata.asKeyValueRange()) metadata.SetCustomMetadata(key, value);
        co_await StorageUploader::UploadData(StorePath(fileName), data, ProviderType::Cloud, uploadProperties_,
                                             metadata);
    } catch (const std::exception&) {
        throw FileUploadFailedException("File upload failed.", std::current_exception());
    }
    LogInfo(kTag, "Finished uploading '" + fileName + "': " + QString::number(data.size()) + " bytes uploaded.");
}

Task<QByteArray> StorageWrapper::DownloadUserDataAsync(QString fileName) {
    if (!IsEnabled()) {
        LogInfo(kTag, "Cannot download remote file '" + fileName + "'. " + Reason() + ".");
        // An empty array means that there was no account to read from, or that the cloud file
        // itself is empty; a store that gives nothing is a failure, thrown below.
        co_return QByteArray();
    }
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await StorageDownloader::Download(StorePath(fileName), ProviderType::Cloud, downloadProperties_);
    } catch (const std::exception&) {
        throw FileDownloadFailedException("File download failed.", std::current_exception());
    }
    if (!bytes) {
        throw FileDownloadFailedException("File download failed.",
                                          std::make_exception_ptr(Error("The store gave nothing for " + fileName)));
    }
    LogInfo(kTag, "Finished downloading '" + fileName + "':" + QString::number(bytes->size()) + " bytes downloaded.");
    co_return *bytes;
}

Task<FileExistsResult> StorageWrapper::UserFileExists(QString fileName) {
    if (!IsEnabled()) {
        LogInfo(kTag, "Cannot check file '" + fileName + "': " + Reason());
        co_return FileExistsResult::Unknown;
    }
    QString failure;
    try {
        // The store is asked once, and the question has no time-out of its own: a stalled store would hold the sync.
        const Task<FileExistsResult> asked =
            StorageDownloader::FileExistInRemoteServer(StorePath(fileName), ProviderType::Cloud);
        const double started = Time::RealNow();
        co_await Until([&] { return asked.IsCompleted() || Time::RealNow() - started >= kTimeOutSeconds; });
        // The answer is looked at before the time is judged, so one that arrives just at the limit
        // still counts.
        if (asked.IsCompleted()) co_return asked.Result();
        failure = QString("no answer within %1 seconds").arg(kTimeOutSeconds);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    LogError(kTag, "Failed to check file '" + fileName + "'. Error:" + failure);
    co_return FileExistsResult::Unknown;
}

Task<std::optional<CloudFileMetadata>> StorageWrapper::DownloadUserFileMetadataAsync(QString fileName) {
    if (!IsEnabled()) {
        LogInfo(kTag, "Cannot download file metadata from '" + fileName + "'. " + Reason());
        co_return std::nullopt;
    }
    try {
        co_return co_await StorageDownloader::GetFileMetadata(StorePath(fileName), ProviderType::Cloud,
                                                              downloadProperties_);
    } catch (const std::exception& error) {
        // A failure here costs only the metadata, so it is logged and looks to the caller the same
        // as having no account.
        LogError(kTag, "Failed to download file metadata from file '" + fileName + "'. Error:" + error.what());
        co_return std::nullopt;
    }
}

}  // namespace vellmoor
