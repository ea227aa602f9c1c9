#pragma once

#include "content/remote_config/remote_overridable_config_asset.h"
#include "economy/currency_analytics_data.h"
#include "offers/piggybank/piggy_bank_levels.h"
#include "offers/purchases/iap_types.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

// The piggy bank's tuning: an ordered list of bank levels authored in one asset, and three numbers that remote
// configuration sets.
namespace vellmoor {

// Asset "PiggyBankSystemConfig" of the archive "piggy-bank".
struct PiggyBankSystemConfig : RemoteOverridableConfigAsset<PiggyBankRemoteData> {
    static constexpr auto kArchive = "piggy-bank";
    static constexpr auto kAssetName = "PiggyBankSystemConfig";
    static constexpr auto PiggyBankProductIdPrefix = "iap.piggybank";

    // The asset's own copies of the remote numbers; the game reads the remote value or its built-in default.
    float hcValueComparisonBase = 0;
    int targetWorldForUnlockTrigger = 0;
    float fillRateModifier = 0;
    // In the order in which the levels follow one another; the first is the starting level.
    std::vector<PiggyBankLevelEntry> piggyBankLevels;
    RECORD(PiggyBankSystemConfig, hcValueComparisonBase, targetWorldForUnlockTrigger, fillRateModifier, piggyBankLevels)

    // Null, with an error in the log, when the asset cannot be loaded.
    static Task<Ref<PiggyBankSystemConfig>> Load();

    float HcValueComparisonBase() const;
    int TargetWorldForUnlockTrigger() const;
    float FillRateModifier() const;
    const std::vector<PiggyBankLevelEntry>& PiggyBankLevels() const { return piggyBankLevels; }

    // Whether a store product is one of the piggy bank's levels: a plain, case-sensitive substring test.
    static bool IsPiggyBankProduct(const QString& productId);

protected:
    std::optional<PiggyBankRemoteData> TryGetRemoteData() const override;
};

}  // namespace vellmoor
