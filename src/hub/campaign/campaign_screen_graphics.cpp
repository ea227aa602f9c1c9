/*
 * Runs the hub's home screen: it opens on a world, plays what has been newly won and starts the
 * next run. OnStart begins StartupQueueRoutine, which takes the opening one step at a time, from
 * PresentWorld through unlocks, tutorials and offers to, perhaps, the store's chests. The world
 * selector reports each change to OnSelectedWorldChanged, which shows or hides the start button,
 * and that button leads to TryToStartAdventure. PresentWorld has to stay first in the queue,
 * because hasAnimatedLoot_ and hasUnlockedANewWorld_ are set during it and read afterwards.
 */
#include "hub/campaign/campaign_screen_graphics.h"

#include <QScopeGuard>

#include "analytics/i_analytics.h"
#include "analytics/screen_events.h"
#include "combat/engine/combat_mode_type.h"
#include "combat/engine/i_combat_initializer.h"
#include "content/dlc/i_dlc_service.h"
#include "core/async/coroutine_tools.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/logging/i_logger.h"
#include "engagement/i_store_rating_service.h"
#include "hub/campaign/campaign_screen_tutorials.h"
#include "modes/i_chapter_chest_service.h"
#include "offers/i_bundle_support_service.h"
#include "platform/scene/placement.h"
#include "platform/scene/view.h"
#include "quests/i_feature_unlock_service.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "ui/hud/i_global_hud.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/sorting.h"
#include "ui/screen_flow/store_screens.h"
#include "ui/settings/settings_graphics.h"

namespace vellmoor {
namespace {

// How long the campaign screen waits, still, before it leads a player to the store's chests.
constexpr double kLeadToTheChestsAfter = 1.5;

// An upper limit in seconds; the guard in StartFocusOnWorld lifts the block as soon as the focus
// is done.
constexpr float kBlockTouchTimeout = 10;

void OpenSettings() {
    // The HUD is cleared for the settings, which are handed SetupGlobalHud to bring it back.
    Get<IGlobalHud>()->HideAllElements();
    SettingsGraphics::Open(CampaignScreenGraphics::SetupGlobalHud);
}

}  // namespace

Task<> CampaignScreenGraphics::Open(WorldFocusCriterion initialWorldCriterion) {
    return Get<IScreenFlowController>()->PushScreen(Screens::WorldSelector, [=](QQuickItem& root) {
        // The cast throws std::bad_cast if the scene's root is of another type. A screen that is
        // not given a criterion keeps HighestUnlocked.
        dynamic_cast<CampaignScreenGraphics&>(root).worldFocusCriterion_ = initialWorldCriterion;
    });
}

// The other screens come home through the shared opener.
[[maybe_unused]] const bool kOpens = CampaignScreen::SetOpener(&CampaignScreenGraphics::Open);

void CampaignScreenGraphics::SetupGlobalHud() {
    Get<IGlobalHud>()->SetupWallets(
        {{Credits::SoftCurrency, true, true}, {Credits::HardCurrency, true, true}, {Credits::Energy}});
    Get<IGlobalHud>()->ShowCharacterButton();
}

void CampaignScreenGraphics::OnCreate() {
    SetupGlobalHud();
    // One above the raised HUD layer, so the loot is drawn over the HUD.
    SetSortingOrder(lootToHudGraphics, static_cast<int>(Sorting::HigherHud) + 1);
    settingsButton->OnClick.Subscribe(this, OpenSettings);
    startAdventureButton->OnClick.Subscribe(this, &CampaignScreenGraphics::OnStartAdventureButtonClicked);
    // The battle's scene is the longest to compile, and the start button the likely next tap.
    ViewTree::PrepareTemplate(Screens::CombatScene);
    worldSelector->OnSelectedWorldChanged.Subscribe(this, &CampaignScreenGraphics::OnSelectedWorldChanged);
    SoundConstants::PlayUIBGM();
    Get<IScreenFlowController>()->PushBackButtonAction(this, PopupExitGameGraphics::Open);
    // Held until StartFocusOnWorld ends, so the exit popup cannot open while the worlds are still
    // being set up.
    Get<IScreenFlowController>()->LockBackButton(backKeyLock_);
    unlockedWorldSelectedObjects_.targets = {startAdventureButton};
    unlockedWorldSelectedObjects_.duration = 0.2F;
    unlockedWorldSelectedObjects_.ease = Ease::OutCubic;
    unlockedWorldSelectedObjects_.Show(true);
}

void CampaignScreenGraphics::OnStart() {
    Start(StartupQueueRoutine());
    SendAnalytics<AnalyticsEventRegionSelectOpened>();
}

void CampaignScreenGraphics::OnDestroy() {
    // For a screen that goes before StartFocusOnWorld has ended the lock.
    backKeyLock_.End();
    // The HUD may be absent by now, so it is looked up with a null check.
    if (const auto hud = GameServices::GetService<IGlobalHud>()) hud->HideAllElements();
}

Routine CampaignScreenGraphics::StartupQueueRoutine() {
    using CampaignScreenTutorials::TryToShowTutorialAndWaitForItToClose;

    co_await PresentWorld();
    co_await Get<IFeatureUnlockService>()->ShowUnlockedFeatures();
    co_await piggyBankGraphics->TryShowPiggyBankGraphics();

    // Asked ahead of the tutorial, which marks the key as seen. Asked afterwards, the answer would
    // be true on the first visit too, and LeadToTheChests would not run.
    const Task<bool> hadSeenOpenChestBefore = Get<ITutorialService>()->HasSeen(TutorialKey::OpenChestWithKey);
    const bool leadsToChests = hasAnimatedLoot_ && Get<IScreenFlowController>()->HasScreen(Screens::StoreScene);
    co_await TryToShowTutorialAndWaitForItToClose(TutorialKey::FirstRunWithEquipment);
    if (leadsToChests) co_await TryToShowTutorialAndWaitForItToClose(TutorialKey::OpenChestWithKey);

    co_await Get<IBundleSupportService>()->UpdateUnlockPersistenceCache();
    co_await offerBundlesAccessController->ProcessAllAccessesAndTryRestore();
    co_await Get<IStoreRatingService>()->TryStartRatingProcess({hasUnlockedANewWorld_});
    if (leadsToChests && !co_await hadSeenOpenChestBefore) co_await LeadToTheChests();
}

// The first visit after a run with loot ends in the store's chests. A player who has meanwhile tapped a chapter chest
// sees it open and collects what it holds first; one who has set off elsewhere is not taken back.
Routine CampaignScreenGraphics::LeadToTheChests() {
    const auto flow = Get<IScreenFlowController>();
    const auto blocker = Get<ITouchBlockerService>();
    const auto chests = Get<IChapterChestService>();
    // The lambda refers to locals of this coroutine, which live on across its waits.
    const auto isStill = [&] {
        return !flow->IsInTransition() && flow->GetPopupCount() == 0 && !blocker->IsBlocked() && !chests->IsClaiming();
    };
    // The player is given a moment after the key's tutorial to tap what glows on the screen.
    do {
        // The state is tested again after the pause. A popup that opens one second in and is still
        // up at 1.5 sends the loop back to wait for its end, followed by a whole new pause. One
        // that comes and goes within the pause is not noticed.
        co_await Until(isStill);
        co_await Seconds(kLeadToTheChestsAfter);
    } while (!isStill());
    if (flow->GetCurrentScreenName() == Screens::WorldSelector) StoreScreens::OpenStore(StoreAnchor::ChestsSection);
}

Routine CampaignScreenGraphics::PresentWorld() {
    const TouchBlockedScope blocked("CampaignScreenGraphics::PresentWorld");
    // The focus comes before the unlock, because AnimateUnlockIfNewWorldUnlocked does nothing
    // until the selector has been set up.
    co_await StartFocusOnWorld();
    hasAnimatedLoot_ = co_await lootToHudGraphics->TryAnimateLootToHud();
    co_await worldSelector->AnimateUnlockIfNewWorldUnlocked();
}

Routine CampaignScreenGraphics::StartFocusOnWorld() {
    // This also frees the default touch key for the screen that took it on its way here.
    const auto release = qScopeGuard([this, blocker = Get<ITouchBlockerService>()] {
        backKeyLock_.End();
        blocker->UnblockTouch();
    });
    Get<IChapterChestService>()->SendChestUnlockAnalyticsIfShould();
    co_await piggyBankGraphics->TryShowPiggyBankButton();
    co_await Get<IFeatureUnlockService>()->HideFeaturesToUnlockOriginalIcons();

    Get<ITouchBlockerService>()->BlockTouchForSeconds(kBlockTouchTimeout);
    ProductionEnvironmentLogger(LoggerTags::WorldSelection, "Starting StartFocusOnWorld.");
    // An error in the focus is logged and goes no further, so the rest of the startup queue still
    // runs.
    co_await CoroutineTools::TryCatchCoroutine(
        worldSelector->FocusOnWorldByCriterion(worldFocusCriterion_), [](const std::exception_ptr& error) {
            LogError(LoggerTags::WorldSelection, MessageOf(error) + " focus on world by criterion failed");
        });
    ProductionEnvironmentLogger(LoggerTags::WorldSelection, "Ending StartFocusOnWorld.");
}

void CampaignScreenGraphics::OnSelectedWorldChanged(WorldPreviewGraphics* selectedWorld,
                                                    WorldSelectCase worldSelectCase) {
    // A locked world cannot be started. During an unlock the flip reports the new world while it
    // is still locked, which hides the button; the later Unlock report shows it again.
    if (!selectedWorld->IsUnlocked()) return unlockedWorldSelectedObjects_.Hide(true);
    if (worldSelectCase == WorldSelectCase::Unlock) hasUnlockedANewWorld_ = true;
    unlockedWorldSelectedObjects_.Show(true);
}

void CampaignScreenGraphics::OnStartAdventureButtonClicked() {
    const WorldPreviewGraphics* world = worldSelector->SelectedWorld();
    // Touch stays open while the content check runs, so a second tap can arrive; IsRunning keeps
    // it from starting another run.
    if (world && world->IsUnlocked() && !startingAdventure_.IsRunning())
        startingAdventure_ = Start(TryToStartAdventure());
}

Routine CampaignScreenGraphics::TryToStartAdventure() {
    // The world that is checked must be the one that starts. The check's own popups need touch.
    worldSelector->setEnabled(false);
    // Runs on every exit, so a world that fails its check leaves the carousel usable again.
    const auto allowFlips = qScopeGuard([this] { worldSelector->setEnabled(true); });
    // Read once the selector is disabled, so the player cannot flip to another world between the
    // check and the start.
    const int worldId = worldSelector->SelectedWorldIdentifier();
    if (!co_await Get<IDLCService>()->VerifyIfCanStartWorld(worldId)) co_return;

    // From here on nothing is asked of the player, so touch is held until the run has been handed
    // over.
    const TouchBlockedScope blocked("CampaignScreenGraphics::TryToStartAdventure");
    co_await PlaySfx(Format("WorldPlaySound{0}", worldId));
    co_await worldSelector->SelectedWorld()->StartRun();
    co_await Seconds(kSecondsAfterTheWorldsClip);
    co_await StartNewAdventure(worldId, worldSelector->SelectedWorldProgression(), CombatModeType::Standard);
}

REGISTER_QML_TYPES(CampaignScreenGraphics);

}  // namespace vellmoor
