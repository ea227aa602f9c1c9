/*
 * Shows the patrol on screen: a button, a main popup with its scene, running time and rewards, and
 * a smaller popup that offers quick earnings for an ad, a timed reward or hard currency. The
 * amounts and rules come from IPatrolEarningsService; the main popup fills itself step by step
 * while it opens, redraws when the points change and sends claims back. The quick popup only
 * records a choice, which its Open reads after the popup has closed and then pays for. A flag in
 * each popup keeps a second copy from opening.
 */
#include "idle/views/patrol_popup_graphics.h"

#include "content/localization/i_localization.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/verbose_log.h"
#include "core/tools/rng.h"
#include "economy/credits.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "heroes/i_hero_content_service.h"
#include "idle/i_timed_reward_service.h"
#include "idle/patrol_events.h"
#include "idle/timed_reward_generic_component.h"
#include "offers/ads/i_ads_service.h"
#include "platform/animation/figure.h"
#include "platform/assets/archive.h"
#include "platform/assets/picture.h"
#include "platform/async/time.h"
#include "platform/text/format.h"
#include "platform/text/label.h"
#include "run/character_campaign_progression_dao.h"
#include "run/i_progression_manager.h"
#include "ui/hud/button_swappers.h"
#include "ui/hud/i_global_hud.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/store_screens.h"
#include "ui/time/time_span_formatter.h"

namespace vellmoor {
namespace {

constexpr int kHourMinutes = 60;

// Each world's two places and two of its foes.
struct PatrolWorld {
    const char* places[2];
    const char* foes[2];
};

// Indexed by the number of worlds a hero has completed, so the entry shown is the one after them:
// 2 completed worlds pick index 2, whose paths are made with world-3. The order must therefore
// match the numbers in the paths.
constexpr PatrolWorld kWorlds[] = {
    {{"sunlit_glade", "toadstool_hollow"}, {"grumpcap", "dewlop"}},
    {{"rose_garden", "great_hall"}, {"topiary_hare", "wickling"}},
    {{"pyramid_dunes", "moonlit_oasis"}, {"basket_cobra", "pollywog"}},
    {{"misty_graveyard", "crooked_lane"}, {"grave_gnoll", "stitchling"}},
    {{"wreck_beach", "coral_reef"}, {"kettle_crab", "puffer"}},
};

void Verbose(const QString& line) {
    VerboseLog::TryLog(VerboseLoggingGroup::PassiveEarnings, LoggerTags::PassiveEarnings, line, "magenta");
}

int CompletedWorlds(const CharacterCampaignProgressionDao& row) {
    // A highest world of 3 means 2 completed ones; a row still at 0 would give -1 and is held at
    // 0.
    return std::max(0, row.HighestWorldReached - 1);
}

// Takes its own reference to the service, because the caller does not wait and may be gone before
// the answer comes.
Task<> TellOfMaximumTime(Ref<IPatrolEarningsService> service) {
    if (co_await service->IsPatrolOnMaximumTime()) SendAnalytics<AnalyticsEventOfflineGainMaxTime>();
}

Ref<TimeSpanFormatter> PatrolTimeFormatter() {
    return TimeSpanFormatter::Named("Clock");
}

}  // namespace

void HeroIconHighscoreGraphics::Setup(Character hero, int highscore) {
    // Set before the icon, so the number is in place even when looking up the hero's content
    // throws.
    highscoreText->SetText(QString::number(highscore));
    try {
        heroIcon->SetSource(Get<IHeroContentService>()->GetCharacterContent(hero)->IconAvatar);
    } catch (const std::exception& failure) {
        LogError(LoggerTags::PassiveEarnings,
                 QString("Trying to set a invalid character: %1 - %2").arg(EnumName(hero), failure.what()));
    }
}

// A hero without a row counts as having completed nothing. When the selected hero has completed no
// world, the Swordsman and his own count are shown instead; a Witch whose highest world is 1 gives
// way to him even if his count is 0 too.
std::pair<Character, int> PatrolSceneGraphics::SceneOf(Character selected,
                                                       const std::vector<CharacterCampaignProgressionDao>& rows) {
    const auto worldOf = [&](Character hero) {
        const auto row = std::ranges::find(rows, static_cast<int>(hero), &CharacterCampaignProgressionDao::CharacterId);
        return row == rows.end() ? 0 : CompletedWorlds(*row);
    };
    const int world = worldOf(selected);
    if (selected != Character::Swordsman && world == 0) return {Character::Swordsman, worldOf(Character::Swordsman)};
    return {selected, world};
}

// The interaction decides the place and the pace: 1 and 3 take the first place of a world, 2 the
// second. The variant picks the first or second foe and is clamped so that no other value reads
// outside the pair. The world is a count of completed ones; a count past the table, such as 5,
// starts from the last entry.
void PatrolSceneGraphics::Setup(Character hero, int world, int interaction, int variant) {
    const auto placeOf = [&](int index) {
        return QString("run/backgrounds/world-%1/%2").arg(index + 1).arg(kWorlds[index].places[(interaction + 1) % 2]);
    };
    const auto foeOf = [&](int index) {
        return QString("enemy/animated-body/world-%1/%2")
            .arg(index + 1)
            .arg(kWorlds[index].foes[std::clamp(variant, 1, 2) - 1]);
    };
    // A world whose content has not been downloaded yet gives way to the last one that has.
    int index = std::clamp(world, 0, int(std::size(kWorlds)) - 1);
    while (index > 0 && !(Archives::Exists(placeOf(index)) && Archives::Exists(foeOf(index)))) --index;
    // The search stops at the first world without checking it, so that world's place and foe are
    // the ones that have to be at hand.
    bgAnimation->setProperty("source", placeOf(index));
    enemyAnimation->SetSource(foeOf(index));
    heroAnimation->SetSource(hero == Character::Witch ? "character/anim/witch/witch"
                                                      : "character/anim/swordsman/swordsman");
    Start(Interact(interaction));
}

// The hero strikes and the foe strikes back, at a pace of the interaction's own; the third ends each round with a
// cheer.
Routine PatrolSceneGraphics::Interact(int interaction) {
    // The pause is 1.5, 1.8 or 2.1 seconds for interactions 1 to 3. A round of the first lasts 1.5
    // + 0.35 + 1.5 + 0.35 = 3.7 seconds.
    const double pause = 1.2 + 0.3 * interaction;
    for (;;) {
        co_await RealSeconds(pause);
        heroAnimation->Perform("attack");
        co_await RealSeconds(0.35);
        enemyAnimation->Flash();
        co_await RealSeconds(pause);
        enemyAnimation->Perform("attack");
        co_await RealSeconds(0.35);
        heroAnimation->Flash();
        if (interaction == 3 && heroAnimation->HasClip("cheer")) {
            co_await RealSeconds(0.6);
            heroAnimation->Perform("cheer");
        }
    }
}

// A patrol that is shown also gathers, however its unlock came about.
Task<bool> PatrolEarningsButtonGraphics::ShouldShowButton() {
    const auto service = Get<IPatrolEarningsService>();
    co_await service->TryToStartEarnings();
    co_return co_await service->IsPatrolUnlocked();
}

Task<bool> PatrolEarningsButtonGraphics::ShouldShowAlert() {
    return Task<bool>::Completed(Get<IPatrolEarningsService>()->ShouldNotify());
}

void PatrolEarningsButtonGraphics::OnStart() {
    Get<IPatrolEarningsService>()->SubscribeToPointsUpdate(this, [this] { UpdateAlertVisibility(); });
}

Task<> PatrolEarningsButtonGraphics::OnButtonPressed() {
    ForceHideAlert();
    const TouchBlockedScope blocked("PatrolEarningsButton");
    co_await PatrolEarningsPopupGraphics::Open();
}

Task<> PatrolEarningsPopupGraphics::Open() {
    if (isPopupOpened_) co_return;
    isPopupOpened_ = true;
    bool pushed = false;
    try {
        co_await Push<PatrolEarningsPopupGraphics>(Screens::PatrolEarningsPopup,
                                                   [&pushed](PatrolEarningsPopupGraphics&) { pushed = true; });
    } catch (...) {
        // If the popup was made before the failure, its own OnDestroy clears the flag; if not,
        // nothing else would, so it is cleared here.
        isPopupOpened_ = pushed;
        throw;
    }
    // A push that was refused made no popup that could clear it.
    if (!pushed) isPopupOpened_ = false;
}

Routine PatrolEarningsPopupGraphics::BeforeOpeningAnimation() {
    Get<IGlobalHud>()->HideCharacterButton();
    SendAnalytics<AnalyticsEventOfflineGainMainOpened>();
    service_ = Get<IPatrolEarningsService>();
    // Neither is waited for.
    TellOfMaximumTime(service_);
    service_->TryToTreatTimeTravellingNegativeTime();
    // Waited for before the rewards are read, so that they can count what the vault held. The
    // popup may be taken away during a wait, hence the check after it.
    co_await service_->UpdateRewardPointsFromVault();
    if (IsDestroyed()) co_return;

    const auto progression = Get<IProgressionManager>();
    const auto rows = co_await progression->GetAllCharactersRunProgression();
    if (IsDestroyed()) co_return;
    const auto [hero, world] = PatrolSceneGraphics::SceneOf(progression->GetSelectedCharacter(), rows);
    // Decoration: the rules' stream is left alone.
    RandomGenerator& random = Rng::Independent();
    patrolScene->Setup(hero, world, random.Range(1, 4), random.Range(1, 3));
    for (const CharacterCampaignProgressionDao& row : rows) {
        if (CompletedWorlds(row) <= 0) continue;
        Instantiate<HeroIconHighscoreGraphics>(heroIconTemplate, heroIconsHolder)
            ->Setup(static_cast<Character>(row.CharacterId), CompletedWorlds(row));
    }
    StartPatrolTime(co_await service_->GetCurrentPatrolTime());
    if (IsDestroyed()) co_return;
    SetRateTexts();
    ShowRewards();
    // Subscribed right after the first drawing, with no wait between the two, so no change of
    // points falls into the gap. OnDestroy ends the subscription.
    service_->SubscribeToPointsUpdate(this, [this] { ShowRewards(); });
}

void PatrolEarningsPopupGraphics::CloseablePopupAfterOpeningSetup() {
    standardClaimButton->OnClick.Subscribe(this, &PatrolEarningsPopupGraphics::Claim);
    quickEarningButton->OnClick.Subscribe(this, &PatrolEarningsPopupGraphics::OpenQuickEarnings);
}

// Stops the running count first; otherwise two routines would write different times into the same
// text.
void PatrolEarningsPopupGraphics::StartPatrolTime(qint64 seconds) {
    StopCoroutine(CoroutineFlag::PatrolEarnings);
    StartCoroutine(CoroutineFlag::PatrolEarnings, CountPatrolTime(seconds), this);
}

// Counts up on real time from what the service said, and stops at the maximum.
Routine PatrolEarningsPopupGraphics::CountPatrolTime(qint64 seconds) {
    const qint64 maximum = service_->PatrolEarningsRemoteConfig().TimeRule.OfflineMaxTimeInMinutes * 60LL;
    const auto formatter = PatrolTimeFormatter();
    const double start = Time::RealNow();
    for (;;) {
        // Measured from the start instead of adding a second each turn, so long frames do not make
        // it lag. A negative time shows as 0 until real time has made up for it: -5 stays at 0 for
        // five seconds.
        const qint64 now = std::max<qint64>(0, seconds + static_cast<qint64>(Time::RealNow() - start));
        currentPatrolTimeText->SetText(formatter->GetDisplayTime(std::min(now, maximum)));
        if (now >= maximum) co_return;
        co_await RealSeconds(1);
    }
}

void PatrolEarningsPopupGraphics::SetRateTexts() {
    const vellmoor::PatrolEarningsRemoteConfig& config = service_->PatrolEarningsRemoteConfig();
    if (std::ranges::none_of(config.PatrolEarningsRemoteConfigs,
                             [](const PassiveEarningsConfig& reward) { return reward.RewardId == RewardIdEnum::SC; })) {
        LogError(LoggerTags::PassiveEarnings, "There is no SC configuration to Patrol Earnings");
    } else {
        scGatheredByHourText->SetKey(currentPatrolTimeLocalizationKey,
                                     service_->GetRewardMeanQuantityByMinutes(kHourMinutes, RewardIdEnum::SC));
    }
    const int minutes = config.TimeRule.OfflineMaxTimeInMinutes;
    // Rounds up to whole hours: 90 minutes give (90 + 59) / 60 = 2, and 120 give 2 as well.
    maxGatheringTimeText->SetKey(scGatheredByHourLocalizationKey, (minutes + kHourMinutes - 1) / kHourMinutes);
}

void PatrolEarningsPopupGraphics::ShowRewards() {
    // A points update that arrives during a claim must not put the old rewards back into the grid
    // that Claim has emptied.
    if (IsDestroyed() || isClaiming_) return;
    const auto rewards = service_->GetAvailableRewards();
    Get<IGenericRewardService>()->ShowInGrid(genericRewardSpawner, rewards);
    nothingYetNotice->setVisible(rewards.empty());
    standardClaimButton->SetInteractable(service_->IsPossibleToClaim());
}

// Empties the grid, sets the time to 0 and disables the button before the service answers, so the
// claim shows at once and is not made twice. Afterwards the time and the rewards are read afresh
// from the service.
Task<> PatrolEarningsPopupGraphics::Claim() {
    if (isClaiming_ || !service_ || !service_->IsPossibleToClaim()) co_return;
    const QScopedValueRollback claiming(isClaiming_, true);
    StopCoroutine(CoroutineFlag::PatrolEarnings);
    currentPatrolTimeText->SetText(PatrolTimeFormatter()->GetDisplayTime(0));
    Get<IGenericRewardService>()->ShowInGrid(genericRewardSpawner, {});
    standardClaimButton->SetInteractable(false);
    co_await service_->ClaimStandardRewards();
    if (IsDestroyed()) co_return;
    // Cleared by hand because ShowRewards returns early while it is set; the rollback would clear
    // it only after that call.
    isClaiming_ = false;
    StartPatrolTime(co_await service_->GetCurrentPatrolTime());
    ShowRewards();
}

Task<> PatrolEarningsPopupGraphics::OpenQuickEarnings() {
    if (co_await service_->IsPossibleToUseQuickEarning()) {
        co_await PatrolEarningsQuickEarningsPopup::Open();
    } else {
        co_await GenericInfoPopupGraphics::Open(Localize(maxGatheringTimeLocalizationKey));
    }
}

void PatrolEarningsPopupGraphics::Cleanup() {
    isCleanedUp_ = true;
    Get<IGlobalHud>()->ShowCharacterButton();
    CloseablePopupGraphics::Cleanup();
    if (service_) service_->TryToTriggerCloudSave();
}

// Also when a full screen takes the popup away, which skips the clean-up.
void PatrolEarningsPopupGraphics::OnDestroy() {
    isPopupOpened_ = false;
    // The character button, hidden on opening, is brought back here only if Cleanup has not done
    // it.
    if (!isCleanedUp_) Get<IGlobalHud>()->ShowCharacterButton();
    StopCoroutine(CoroutineFlag::PatrolEarnings);
    if (service_) service_->UnsubscribeToPointsUpdate(this);
}

void LimitedHardCurrencyClaimGraphics::Setup(const QString& buttonText, const QString& remainingClaimsText, int price,
                                             PurchaseOfferLocation location, std::function<void()> buyAction) {
    price_ = price;
    location_ = location;
    buyAction_ = std::move(buyAction);
    timedRewardGenericComponent->Setup(buttonText, remainingClaimsText, [this] { hcButton->SetInteractable(false); });
    // A repeated Setup would otherwise add a second subscription, and one press would buy twice.
    hcButton->OnClick.Unsubscribe(this);
    hcButton->OnClick.Subscribe(this, &LimitedHardCurrencyClaimGraphics::Buy);
}

// Takes no currency itself. With enough balance it runs the action given to Setup, which for the
// quick earnings popup records the choice and closes; the price is subtracted through Pay.
void LimitedHardCurrencyClaimGraphics::Buy() {
    const double balance = Get<ICredits>()->GetCreditValue(Credits::HardCurrency);
    if (balance < price_) {
        // What is lacked counts the balance rounded up: 9.5 crystals against 12 lack 2. A balance short of the price
        // by less than one still lacks one, not none.
        const int lacked = std::max(price_ - static_cast<int>(std::ceil(balance)), 1);
        StoreScreens::OpenHardCurrency(lacked, {}, {}, location_);
        return;
    }
    if (buyAction_) buyAction_();
}

Task<> PatrolEarningsQuickEarningsPopup::Open() {
    if (isPopupOpened_) co_return;
    isPopupOpened_ = true;
    ProductTransactionType claim = ProductTransactionType::None;
    try {
        claim = co_await Ask(Screens::PatrolEarningsQuickEarningPopup, &PatrolEarningsQuickEarningsPopup::claimType_,
                             ProductTransactionType::None);
    } catch (...) {
        isPopupOpened_ = false;
        throw;
    }
    isPopupOpened_ = false;
    // Paid after the popup has closed and the flag is cleared, so the payment does not depend on
    // the popup's life. None means that it was closed without a choice.
    if (claim != ProductTransactionType::None) co_await Pay(claim);
}

void PatrolEarningsQuickEarningsPopup::AwakeFirstSetup() {
    SendAnalytics<AnalyticsEventOfflineGainQuickOpened>();
    const auto service = Get<IPatrolEarningsService>();
    const QuickEarningsRule& rule = service->PatrolEarningsRemoteConfig().QuickEarningsRule;
    Get<IGenericRewardService>()->ShowInGrid(genericRewardSpawner, service->GetQuickEarningsRewards());
    descriptionText->SetKey(descriptionLocalizationKey, rule.TimeToBeEarnedInMinutes);
    adPlacementButton->Setup(
        Localize(adPlacementLocalizationKey), [this] { ClaimByAd(); },
        [this] {
            Verbose("TRINKET");
            ChooseAndClose(ProductTransactionType::TimedReward);
        });
    hcPlacementButton->Setup(QString::number(rule.HardCurrencyCost), Localize(remainingClaimsLeftLocalizationKey, "%1"),
                             rule.HardCurrencyCost, PurchaseOfferLocation::QuickEarnings, [this] {
                                 Verbose("HC");
                                 ChooseAndClose(ProductTransactionType::Hc);
                             });
}

void PatrolEarningsQuickEarningsPopup::CloseablePopupAfterOpeningSetup() {}

// An ad counts only when it was not interrupted. While one is being looked for or shown,
// isWatching_ turns further presses away; a missing or interrupted ad chooses nothing and leaves
// the popup open for another try.
Task<> PatrolEarningsQuickEarningsPopup::ClaimByAd() {
    if (isWatching_ || IsClosing()) co_return;
    const QScopedValueRollback watching(isWatching_, true);
    Verbose("AD");
    const auto ads = Get<IAdsService>();
    bool ready = false;
    {
        // Touches are blocked for the availability check alone; the scope ends before the dialog
        // or the ad needs them.
        const TouchBlockedScope blocked("PatrolEarningsQuickEarningsPopup");
        ready = co_await ads->HasRewardedVideo();
    }
    if (!ready) {
        ads->LoadRewardedVideo();
        co_await GenericInfoPopupGraphics::OpenUsingLocationKey("no_ads_loaded");
        co_return;
    }
    if (!co_await ads->ShowRewardedVideo("TimedReward_OfflineGain")) {
        Verbose("Shown ad was interrupted :(");
        co_return;
    }
    if (!IsDestroyed()) ChooseAndClose(ProductTransactionType::Ad);
}

// The first choice stands: once claimType_ is set, later ones are ignored. It is set before Close,
// since Open reads it when the popup has closed.
void PatrolEarningsQuickEarningsPopup::ChooseAndClose(ProductTransactionType claim) {
    if (IsClosing() || claimType_ != ProductTransactionType::None) return;
    claimType_ = claim;
    Close();
}

// Ad and TimedReward both count against QuickEarningAd, and Hc against QuickEarningHc. ReadyClaim
// is waited for up front, so the function it returns can count the claim later without a wait.
Task<> PatrolEarningsQuickEarningsPopup::Pay(ProductTransactionType claim) {
    const auto timed = Get<ITimedRewardService>();
    const TimedReward reward =
        claim == ProductTransactionType::Hc ? TimedReward::QuickEarningHc : TimedReward::QuickEarningAd;
    std::function<void()> count = co_await timed->ReadyClaim(reward);
    std::function<void()> price = count;
    if (claim == ProductTransactionType::Hc) {
        const int cost = Get<IPatrolEarningsService>()->PatrolEarningsRemoteConfig().QuickEarningsRule.HardCurrencyCost;
        // Subtracting the currency and counting the claim are put into one function, so that
        // ClaimQuickRewards receives them as a single step. Both values are captured by copy,
        // because the function runs after this block has ended.
        price = [count, cost] {
            Get<ICurrencyTracker>()->SubtractHardCurrency(cost, AnalyticsCurrencySink::QuickEarnings);
            count();
        };
    }
    co_await Get<IPatrolEarningsService>()->ClaimQuickRewards(claim, price);
}

void PatrolEarningsQuickEarningsPopup::OnDestroy() {
    // Open clears it once the popup has closed; a full screen that takes the popup away ends that wait as well.
    isPopupOpened_ = false;
}

REGISTER_QML_TYPES(HeroIconHighscoreGraphics, PatrolSceneGraphics, PatrolEarningsButtonGraphics,
                   PatrolEarningsPopupGraphics, LimitedHardCurrencyClaimGraphics, PatrolEarningsQuickEarningsPopup);

}  // namespace vellmoor
