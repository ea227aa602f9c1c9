#pragma once

#include "economy/currency_analytics_data.h"
#include "offers/purchases/iap_types.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

// The piggy bank's levels and the numbers that remote configuration sets; the asset that lists them is
// piggy_bank_config.h.
namespace vellmoor {

// Selects a level's store product and its currency source.
NAMED_ENUM(PiggyBankSize, None, S, M, L);

// One bank level: it starts at MinHcValue points and is full at MaxHcValue.
struct PiggyBankLevelEntry {
    // The level's identity: stored in the save as the active level and sent to analytics as its "type".
    QString PiggyBankLevelName;
    PiggyBankSize Size = PiggyBankSize::None;
    // The view popup's header picture.
    PictureRef HeaderIcon;
    QString ViewTitleLocale;
    QString ViewDescriptionLocale;
    QString ViewCompleteDescriptionLocale;
    // The unlock popup's and the campaign button's picture.
    PictureRef PreviewIcon;
    QString UnlockTitleLocale;
    QString UnlockDescriptionLocale;
    IAPType iap = IAPType::PigBankSmall;
    int MinHcValue = 0;
    int MaxHcValue = 0;
    int PiggyPointsPerBattle = 0;
    RECORD(PiggyBankLevelEntry, PiggyBankLevelName, Size, HeaderIcon, ViewTitleLocale, ViewDescriptionLocale,
           ViewCompleteDescriptionLocale, PreviewIcon, UnlockTitleLocale, UnlockDescriptionLocale, iap, MinHcValue,
           MaxHcValue, PiggyPointsPerBattle)

    // The store product that buys this level, which is also the key of its pending-purchase count. Empty for None;
    // any other size outside S, M, L is an error.
    QString GetProductId() const;
    // The source under which the payout of a bought level is reported. An error for None.
    AnalyticsSourceType GetSourceType() const;
    // How full the bank is at those points: 0 at the minimum, 1 at the maximum, in single precision.
    float FillAt(int points) const;

    QString LocalizedViewTitle() const;
    QString LocalizedViewDescription() const;
    QString LocalizedViewCompleteDescription() const;
    QString LocalizedUnlockTitle() const;
    QString LocalizedUnlockDescription() const;

    bool operator==(const PiggyBankLevelEntry&) const = default;
};

// The remote "PiggyBank". A malformed value gives way to the built-in default, with an error in the log.
struct PiggyBankRemoteData {
    static constexpr auto kRemoteKey = "PiggyBank";

    float HcValueComparisonBase = 0;
    int TargetWorldForUnlockTrigger = 0;
    float FillRateModifier = 0;
    RECORD(PiggyBankRemoteData, HcValueComparisonBase, TargetWorldForUnlockTrigger, FillRateModifier)
};

}  // namespace vellmoor
