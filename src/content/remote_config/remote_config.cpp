#include "content/remote_config/remote_config.h"

#include "content/remote_config/cloud_services_initializer.h"
#include "core/logging/i_logger.h"
#include "platform/assets/archive.h"
#include "platform/async/time.h"
#include "platform/services/cloud_sdk.h"
#include "platform/services/preferences.h"
#include "platform/services/remote_config_sdk.h"

namespace vellmoor {
namespace {

constexpr PackageLogTags kTag = PackageLogTags::RemoteConfig;
constexpr double kTimeoutSeconds = 10;
constexpr int kCreationDateLooks = 5;
constexpr double kCreationDateLookSeconds = 0.5;

std::vector<Ref<FileAsset>> DocumentsOf(const QString& archiveName) {
    if (!Archives::Names().contains(archiveName)) return {};
    return Archives::Open(archiveName)->LoadAll<FileAsset>();
}

// Gives the analytics time to report the player's creation date, by which the server may choose its values. The looks
// keep to half seconds from the first, so that the frames at which each wait ends do not add up.
Task<> AwaitForCreationDateUserProperty() {
    const double began = Time::RealNow();
    for (int tries = 1; tries <= kCreationDateLooks && !Preferences::HasKey("creation_date"); ++tries) {
        co_await RealSeconds(began + tries * kCreationDateLookSeconds - Time::RealNow());
    }
}

}  // namespace

Task<Ref<RemoteConfig>> RemoteConfig::Create() {
    const auto config = std::make_shared<RemoteConfig>();
    co_await config->Initialize();
    co_await config->Initialized();
    co_return config;
}

Task<> RemoteConfig::Initialize() {
    cloud_ = std::make_shared<RemoteConfigSdk>();
    PerformTimeout().Start();
    LoadBuiltInDocuments();

    co_await CloudServicesInitializer::CheckCloudDependencies();
    CheckDefaultsAhead().Start();
    co_await AwaitForCreationDateUserProperty();
    cloud_->SetDefaults(defaultValues_);
    Fetch();
}

void RemoteConfig::LoadBuiltInDocuments() {
    for (const Ref<FileAsset>& file : DocumentsOf(kDefaultsArchive)) {
        for (const auto& [key, text] : RemoteConfigSdk::ParseDocument(file->Bytes, file->FileName).toStdMap()) {
            if (defaultValues_.contains(key)) {
                LogInfo("[RemoteConfig] Remote config: key [" + key + "] is duplicated in default values!");
            } else {
                defaultValues_[key] = text;
            }
        }
    }
    for (const Ref<FileAsset>& file : DocumentsOf(kSchemasArchive)) {
        validator_.AddSchema(file->FileName.section('.', 0, 0), file->Bytes);
    }
}

// The built-in values are checked against their schemas in the wait, a frame after it begins, and the check when the
// fetch ends only looks again at the values that came from the service.
Routine RemoteConfig::CheckDefaultsAhead() {
    co_await NextFrame();
    validator_.CheckAhead(defaultValues_);
}

Routine RemoteConfig::PerformTimeout() {
    const double deadline = Time::RealNow() + kTimeoutSeconds;
    co_await Until([this, deadline] { return initialized_.IsCompleted() || Time::RealNow() >= deadline; });
    DispatchFetchComplete(true);
}

Task<> RemoteConfig::Fetch() {
    try {
        const QString failureReason = co_await cloud_->Fetch();
        LogInfo(kTag, "Fetch completed successfully.");
        LogInfo(kTag, "Applying fetched data ...");
        if (failureReason.isEmpty()) {
            cloud_->Activate();
            LogInfo(kTag, "Remote data is available now.");
        } else {
            LogInfo(kTag, "Fetch failed. Failure reason: " + failureReason);
        }
    } catch (const std::exception& error) {
        LogError(kTag, QString("Fetch encountered an error: %1.").arg(error.what()));
    }
    LogInfo(kTag, "Executing OnCompleteFetch");
    if (initialized_.IsCompleted()) {
        KeepForTheNextStart(validator_.Accepts(cloud_->AllValues()));
    } else {
        DispatchFetchComplete(false);
    }
}

// Only values that passed their schemas are carried to the next start: a rejected set would be checked, and rejected,
// at every start, and stored again with every other preference meanwhile.
void RemoteConfig::KeepForTheNextStart(bool accepted) {
    accepted ? cloud_->KeepActivated() : cloud_->ForgetActivated();
}

void RemoteConfig::DispatchFetchComplete(bool timeout) {
    if (initialized_.IsCompleted()) return;
    LogInfo(kTag, QString("Fetch Completed. Timeout: %1.").arg(timeout ? "True" : "False"));
    if (timeout) LogWarning(kTag, "[RemoteConfig] Timeout, move on.");

    // A copy, so that the values of a fetch that ends late count only from the next start.
    checkedValues_ = cloud_->AllValues();
    remoteIsValid_ = validator_.Validate(checkedValues_);
    KeepForTheNextStart(remoteIsValid_);
    LogInfo(kTag, remoteIsValid_ ? "RemoteConfig have passed validation"
                                 : "RemoteConfig have been rejected, using default only");
    LogInfo(kTag, "Initialized: True");
    LogExperiments();
    initialized_.SetResult();
}

void RemoteConfig::LogExperiments() const {
    for (const QString key : {"experiment_1", "experiment_2", "experiment_3", "experiment_4"}) {
        if (!checkedValues_.contains(key)) continue;
        CloudAnalyticsSdk::SetUserProperty(key, checkedValues_[key]);
        LogInfo(kTag, "Set property " + key + " to " + checkedValues_[key]);
    }
}

void RemoteConfig::ValidateInitialization() {
    if (initialized_.IsCompleted()) return;
    LogError(
        "[Remote Config] Trying to GetValue before initialization is completed, the game will only use default values "
        "now to assure consistency :(");
    lockedInDefault_ = true;
}

QString RemoteConfig::GetValue(const QString& key) {
    ValidateInitialization();
    if (remoteIsValid_ && !lockedInDefault_) {
        if (const QString text = GetRemoteValue(key); !text.isEmpty()) return text;
        LogInfo(kTag, "[RemoteConfig] " + key + " key not found in remote falling back to default");
    }
    return GetDefaultValue(key);
}

QString RemoteConfig::GetDefaultValue(const QString& key) {
    ValidateInitialization();
    const QString text = defaultValues_.value(key, "");
    if (text.isEmpty()) LogError(kTag, "[RemoteConfig] " + key + " key not found in default values!");
    return text;
}

QString RemoteConfig::GetRemoteValue(const QString& key) {
    ValidateInitialization();
    return checkedValues_.value(key, "");
}

}  // namespace vellmoor
