/*
 * Derives a piggy bank level's fill, product id, analytics source and texts from its entry, and
 * loads the system configuration asset. The three numeric getters share one path: each takes its
 * number from the remote data and uses the asset's own field only when there is none. Product ids
 * are built and recognised with the same prefix constant, so the two sides stay in step.
 */
#include "offers/piggybank/piggy_bank_config.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "platform/assets/asset_types.h"
#include "platform/system/application.h"
#include "platform/system/error.h"

namespace vellmoor {

REGISTER_ASSETS(PiggyBankSystemConfig);

namespace {

Error OutOfRange(PiggyBankSize size) {
    return Error(QString("The piggy bank size %1 is out of range").arg(static_cast<int>(size)));
}

}  // namespace

float PiggyBankLevelEntry::FillAt(int points) const {
    // Linear between the limits: with a minimum of 100 and a maximum of 500, 300 points give 200 /
    // 400 = 0.5. Points outside the limits give less than 0 or more than 1. The two limits must
    // differ, since their distance is the divisor.
    return static_cast<float>(points - MinHcValue) / static_cast<float>(MaxHcValue - MinHcValue);
}

QString PiggyBankLevelEntry::GetProductId() const {
    switch (Size) {
        case PiggyBankSize::None:
            // No level means no product, so the id is empty here, while GetSourceType throws for
            // the same size.
            return "";
        case PiggyBankSize::S:
            return Application::Identifier() + "." + PiggyBankSystemConfig::PiggyBankProductIdPrefix + "s";
        case PiggyBankSize::M:
            return Application::Identifier() + "." + PiggyBankSystemConfig::PiggyBankProductIdPrefix + "m";
        case PiggyBankSize::L:
            return Application::Identifier() + "." + PiggyBankSystemConfig::PiggyBankProductIdPrefix + "l";
    }
    // Reached only when Size holds a number that matches none of the cases above.
    throw OutOfRange(Size);
}

AnalyticsSourceType PiggyBankLevelEntry::GetSourceType() const {
    switch (Size) {
        case PiggyBankSize::S:
            return AnalyticsSourceType::PiggyBankS;
        case PiggyBankSize::M:
            return AnalyticsSourceType::PiggyBankM;
        case PiggyBankSize::L:
            return AnalyticsSourceType::PiggyBankL;
        case PiggyBankSize::None:
            // Leaves the switch for the throw below: a grant without a level has no source to
            // report.
            break;
    }
    throw OutOfRange(Size);
}

QString PiggyBankLevelEntry::LocalizedViewTitle() const {
    return Localize(ViewTitleLocale);
}

QString PiggyBankLevelEntry::LocalizedViewDescription() const {
    return Localize(ViewDescriptionLocale);
}

QString PiggyBankLevelEntry::LocalizedViewCompleteDescription() const {
    return Localize(ViewCompleteDescriptionLocale);
}

QString PiggyBankLevelEntry::LocalizedUnlockTitle() const {
    return Localize(UnlockTitleLocale);
}

QString PiggyBankLevelEntry::LocalizedUnlockDescription() const {
    return Localize(UnlockDescriptionLocale);
}

Task<Ref<PiggyBankSystemConfig>> PiggyBankSystemConfig::Load() {
    auto config = co_await BundleResources::LoadAssetAsync<PiggyBankSystemConfig>(kArchive, kAssetName);
    // A failed load is logged but does not throw; the null reference goes on to the caller, who
    // must check it.
    if (!config) LogError(QString("The piggy bank configuration %1/%2 cannot be loaded").arg(kArchive, kAssetName));
    co_return config;
}

float PiggyBankSystemConfig::HcValueComparisonBase() const {
    const auto& remote = TryGetAndCacheRemoteData();
    return remote ? remote->HcValueComparisonBase : hcValueComparisonBase;
}

int PiggyBankSystemConfig::TargetWorldForUnlockTrigger() const {
    const auto& remote = TryGetAndCacheRemoteData();
    return remote ? remote->TargetWorldForUnlockTrigger : targetWorldForUnlockTrigger;
}

float PiggyBankSystemConfig::FillRateModifier() const {
    const auto& remote = TryGetAndCacheRemoteData();
    return remote ? remote->FillRateModifier : fillRateModifier;
}

bool PiggyBankSystemConfig::IsPiggyBankProduct(const QString& productId) {
    // Searches the whole id, because GetProductId puts the application identifier and a dot before
    // the prefix.
    return productId.contains(PiggyBankProductIdPrefix);
}

// Always the remote value, or its built-in default: the asset's own numbers are what the default was made from. A
// value that lacks a number reads it as 0, which would unlock the bank from the start and never fill it, so it counts
// as malformed too.
std::optional<PiggyBankRemoteData> PiggyBankSystemConfig::TryGetRemoteData() const {
    const PiggyBankRemoteData& remote = RemoteConfigGetter::GetOrDefault<PiggyBankRemoteData>();
    // One bad number rejects the whole value: world 3 and base 2 with a fill rate of 0 are all
    // dropped together, so numbers from two sources never mix.
    if (remote.TargetWorldForUnlockTrigger >= 1 && remote.FillRateModifier > 0 && remote.HcValueComparisonBase > 0)
        return remote;
    LogError(PackageLogTags::RemoteConfig,
             QString("The remote %1 needs a world from 1 and a fill rate and a comparison base above 0; the built-in "
                     "value is used")
                 .arg(PiggyBankRemoteData::kRemoteKey));
    const QString key = PiggyBankRemoteData::kRemoteKey;
    // Parses the default's own text, going round the getter that has just supplied the rejected
    // value.
    return IRemoteConfig::Deserialize<PiggyBankRemoteData>(key, Get<IRemoteConfig>()->GetDefaultValue(key));
}

}  // namespace vellmoor
