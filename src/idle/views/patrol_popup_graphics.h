#pragma once

#include "core/constants/product_transactions.h"
#include "core/constants/purchase_offer_location.h"
#include "idle/i_patrol_earnings_service.h"
#include "platform/animation/figure.h"
#include "platform/assets/picture.h"
#include "ui/hud/toggleables.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

class ButtonAdOrTrinket;
class TimedRewardGenericComponent;
struct CharacterCampaignProgressionDao;

// A hero of the patrol, with the worlds that it has completed.
class HeroIconHighscoreGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, highscoreText)
    VIEW_REF(Picture, heroIcon)

    void Setup(Character hero, int highscore);
};

// The heroes on patrol: the world's backdrop, one of its foes and the hero, trading blows for as long as it is shown.
class PatrolSceneGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, bgAnimation)
    VIEW_REF(Figure, enemyAnimation)
    VIEW_REF(Figure, heroAnimation)

    // `world` counts from 0; `interaction` is 1 to 3 and `variant` 1 or 2.
    void Setup(Character hero, int world, int interaction, int variant);
    // The hero whose world is shown: the selected one, or the swordsman while the selected hero has completed none.
    static std::pair<Character, int> SceneOf(Character selected,
                                             const std::vector<CharacterCampaignProgressionDao>& rows);

private:
    Routine Interact(int interaction);
};

// The hub's way to the patrol: shown once the patrol is unlocked, with a badge while something can be claimed.
class PatrolEarningsButtonGraphics : public ToggleableButtonGraphics {
    Q_OBJECT

protected:
    Task<bool> ShouldShowButton() override;
    Task<bool> ShouldShowAlert() override;
    Task<> OnButtonPressed() override;
    void OnStart() override;
};

// What the patrol has gathered, its time running up to the maximum, and the claim.
class PatrolEarningsPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Opens one popup however often it is asked; completes once it is on the screen.
    static Task<> Open();
    static bool IsOpen() { return isPopupOpened_; }

    VIEW_REF(PatrolSceneGraphics, patrolScene)
    VIEW_REF(QQmlComponent, heroIconTemplate)
    VIEW_REF(QQuickItem, heroIconsHolder)
    // A RewardGrid.
    VIEW_REF(QQuickItem, genericRewardSpawner)
    VIEW_REF(QQuickItem, nothingYetNotice)
    VIEW_REF(Label, currentPatrolTimeText)
    VIEW_REF(Label, scGatheredByHourText)
    VIEW_REF(Label, maxGatheringTimeText)
    // The coins-per-hour pattern, the maximum-hours pattern, and the word when no quick patrol is left.
    VIEW_VALUE(QString, currentPatrolTimeLocalizationKey, "patrol_earnings_sc_per_hour")
    VIEW_VALUE(QString, scGatheredByHourLocalizationKey, "patrol_earnings_current_patrol_time_max_duration")
    VIEW_VALUE(QString, maxGatheringTimeLocalizationKey, "patrol_earnings_quick_earning_charges_used")
    VIEW_REF(Button, standardClaimButton)
    VIEW_REF(Button, quickEarningButton)

private:
    Routine BeforeOpeningAnimation() override;
    void CloseablePopupAfterOpeningSetup() override;
    void Cleanup() override;
    void OnDestroy() override;

    void StartPatrolTime(qint64 seconds);
    Routine CountPatrolTime(qint64 seconds);
    void SetRateTexts();
    void ShowRewards();
    Task<> Claim();
    Task<> OpenQuickEarnings();

    Ref<IPatrolEarningsService> service_;
    bool isClaiming_ = false;
    bool isCleanedUp_ = false;

    static inline bool isPopupOpened_ = false;
};

// A claim for hard currency, a few times an interval.
class LimitedHardCurrencyClaimGraphics : public View {
    Q_OBJECT
    Q_MOC_INCLUDE("idle/timed_reward_generic_component.h")

public:
    VIEW_REF(Button, hcButton)
    VIEW_REF(TimedRewardGenericComponent, timedRewardGenericComponent)

    // `buyAction` runs when the player has the price; the price is the buyer's to take.
    void Setup(const QString& buttonText, const QString& remainingClaimsText, int price, PurchaseOfferLocation location,
               std::function<void()> buyAction);

private:
    void Buy();

    std::function<void()> buyAction_;
    int price_ = 0;
    PurchaseOfferLocation location_ = PurchaseOfferLocation::None;
};

// What a quick earning pays, for an ad (or the trinket of opening) or for hard currency. Either is paid after the
// popup has closed, in one transaction with its price and its count; closing it otherwise pays nothing.
class PatrolEarningsQuickEarningsPopup : public CloseablePopupGraphics {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/hud/button_swappers.h")

public:
    // Completes once the popup has closed and what it chose has been paid.
    static Task<> Open();
    static bool IsOpen() { return isPopupOpened_; }

    // A RewardGrid.
    VIEW_REF(QQuickItem, genericRewardSpawner)
    VIEW_REF(Label, descriptionText)
    VIEW_VALUE(QString, descriptionLocalizationKey, "patrol_earnings_quick_earning_description")
    VIEW_VALUE(QString, remainingClaimsLeftLocalizationKey, "patrol_earnings_quick_earning_remaining")
    VIEW_VALUE(QString, adPlacementLocalizationKey, "patrol_earnings_quick_earning_free")
    VIEW_REF(ButtonAdOrTrinket, adPlacementButton)
    VIEW_REF(LimitedHardCurrencyClaimGraphics, hcPlacementButton)

private:
    void AwakeFirstSetup() override;
    void CloseablePopupAfterOpeningSetup() override;
    void OnDestroy() override;

    Task<> ClaimByAd();
    void ChooseAndClose(ProductTransactionType claim);
    // Pays the chosen earning with its price or its count.
    static Task<> Pay(ProductTransactionType claim);

    ProductTransactionType claimType_ = ProductTransactionType::None;
    bool isWatching_ = false;

    static inline bool isPopupOpened_ = false;
};

}  // namespace vellmoor
