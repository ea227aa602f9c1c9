/*
 * Fetches the version datasheet and the downloadable archives from cloud storage. Both go through
 * Download, which builds the path and applies the storage settings. Both also turn an Error into a
 * log entry and an analytics event, and the caller sees only nullopt or false. An archive is
 * checked in memory before it is written to the device, and its metadata is saved after that.
 */
#include "content/dlc/dlc_cloud_async_downloader.h"

#include "analytics/analytics_event.h"
#include "analytics/i_analytics.h"
#include "core/logging/i_logger.h"
#include "platform/assets/archive_format.h"
#include "platform/async/time.h"
#include "platform/records/enum_names.h"
#include "platform/system/files.h"

namespace vellmoor {
namespace {

constexpr auto kTag = PackageLogTags::DLC;
// A datasheet lists a few dozen archives in some 20 kB.
constexpr qint64 kMaxDatasheetBytes = 1024 * 1024;

namespace DLCAnalytics {

// A download may run before analytics has started; its events are then dropped.
template <EventNameLiteral kName>
struct DlcEvent : NamedEvent<kName, ConditionalAnalyticsEvent> {
    using NamedEvent<kName, ConditionalAnalyticsEvent>::NamedEvent;
    Task<bool> ShouldSendEvent() override {
        return Task<bool>::Completed(GameServices::GetService<IAnalytics>() != nullptr);
    }
};

template <EventNameLiteral kName>
void Send(AnalyticsParameters parameters) {
    SendAnalytics<DlcEvent<kName>>(std::move(parameters));
}

void LogVersionDatasheetDownload(double seconds, const QString& release) {
    Send<"hv_dlc_release_version_download">({{"release_version", release}, {"download_time", seconds}});
}

void LogContentError(const QString& reason) {
    // Analytics gets the first 100 characters at most; the callers write the full text to the log.
    Send<"hv_dlc_content_error">({{"reason", reason.left(100)}});
}

void LogContentDownload(const DLCMetadata& metadata, double seconds) {
    Send<"hv_dlc_content_download">(
        {{"dlc_name", metadata.dlcName}, {"dlc_size", metadata.dlcSize}, {"download_time", seconds}});
}

}  // namespace DLCAnalytics

}  // namespace

Task<std::optional<QByteArray>> DLCCloudAsyncDownloader::Download(const QString& pathInApplication, qint64 maxBytes) {
    // For the application "game" and the file "cards.bin" this is "/game/cards.bin".
    const QString path = '/' + dlcConfig_->dlcInfo.applicationName + '/' + pathInApplication;
    const StorageConfig& storage = *dlcConfig_->storageConfig;
    // The callback holds a reference to the downloader, so progress_ still exists whenever a
    // report arrives.
    const auto onProgressUpdate = [self = RefTo(this), path](float fraction) {
        self->progress_ = fraction;
        LogInfo(kTag, QString("download progress from %1 is %2").arg(path, QString::number(fraction)));
    };
    return StorageDownloader::Download(path, storage.providerType,
                                       {.TimeOut = storage.timeOut,
                                        .MaxRetryCount = storage.retryCount,
                                        .MaxMbDownloadAmount = std::max<qint64>(maxBytes, 0),
                                        .OnProgressUpdate = onProgressUpdate});
}

// With the version "7", a platform named "Android" and the extension ".json", the file asked for
// is "DLCVersionDatasheet7Android.json".
Task<std::optional<DLCVersionDatasheet>> DLCCloudAsyncDownloader::FetchRemoteDLCVersionDatasheet(QString version) {
    // The desktop game reads the datasheet of the platform its archives were built for.
    const QString fileName = "DLCVersionDatasheet" + version + EnumName(dlcConfig_->dlcInfo.bundlesTargetPlatform) +
                             dlcConfig_->dlcInfo.metadataExtension;
    const double started = Time::RealNow();
    try {
        const std::optional<QByteArray> bytes = co_await Download(fileName, kMaxDatasheetBytes);
        DLCAnalytics::LogVersionDatasheetDownload(Time::RealNow() - started, dlcConfig_->dlcInfo.currentRemoteVersion);
        // Thrown to reach the handler below, so an answer without data is logged and reported like
        // any other Error.
        if (!bytes) throw Error("No data came for " + fileName);
        co_return DLCVersionDatasheet::Parse(*bytes, fileName);
    } catch (const Error& error) {
        LogError(kTag, error.what());
        DLCAnalytics::LogContentError(error.what());
        co_return std::nullopt;
    }
}

// The metadata is taken by value because it is still needed after the download, when a caller's
// own copy may be gone.
Task<bool> DLCCloudAsyncDownloader::FetchArchiveRemoteAsync(DLCMetadata metadata) {
    const double started = Time::RealNow();
    try {
        const std::optional<QByteArray> bytes =
            co_await Download(dlcConfig_->dlcInfo.PathOf(metadata), metadata.dlcSize);
        if (!bytes) throw Error("No data came for " + metadata.dlcName);
        // The size in the metadata serves twice, as the limit of the download and as the exact
        // size expected. With a dlcSize of 5000, a result of 4999 bytes is turned down before its
        // content is looked at.
        if (bytes->size() != metadata.dlcSize || !ArchiveFormat::IsIntact(*bytes)) {
            const QString problem = QString("could not fetch archive (%1) from (Remote Server)").arg(metadata.dlcName);
            LogError(kTag, problem);
            DLCAnalytics::LogContentError(problem);
            // Nothing has been written at this point, so the file and metadata of an earlier
            // download stay as they were.
            co_return false;
        }
        // The metadata vouches for the archive, so it comes last.
        WriteWholeFile(Archives::DownloadPath(metadata.dlcName), *bytes);
        // Lets go of what is held under this name, now that the file at its path has been
        // replaced.
        Archives::Release(metadata.dlcName);
        // A write that throws skips this line, so the new metadata is not saved for an archive
        // that never reached the device.
        dlcMetadataPersistence_->SaveMetadata(metadata);

        LogInfo(kTag, QString("fetched archive (%1) from (Remote Server)").arg(metadata.dlcName));
        DLCAnalytics::LogContentDownload(metadata, Time::RealNow() - started);
        co_return true;
    } catch (const Error& error) {
        LogError(kTag, error.what());
        // The prefix sets these apart from a failed check. It takes 21 of the 100 characters sent,
        // which leaves 79 for the message.
        DLCAnalytics::LogContentError(QString("Unhandled exception: ") + error.what());
        co_return false;
    }
}

}  // namespace vellmoor
