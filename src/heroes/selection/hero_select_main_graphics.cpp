/*
 * Runs the hero screen from its opening to the confirmed hero. Open blocks touch and pushes the
 * scene; OnCreate wires the buttons and locks the back key, and OnStart fills the panels while
 * CharacterSetup builds the roster, plays a waiting unlock and decides about the confirm button. A
 * later choice goes through OnHeroSelected, and TryConfirmSelection checks the hero again, stores
 * it and goes on to the campaign screen. The steps share selectedCharacter_, initialCharacter_ and
 * choosing_.
 */
#include "heroes/selection/hero_select_main_graphics.h"

#include <QScopeGuard>

#include "analytics/screen_events.h"
#include "content/dlc/i_dlc_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "heroes/hero_analytics_event_logger.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_openers.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

constexpr float kUnlockMusicVolume = 0.4F;

}  // namespace

Task<> HeroSelectMainGraphics::Open() {
    // The screen releases it once it has shown its unlocks.
    Get<ITouchBlockerService>()->BlockTouch();
    try {
        co_await Get<IScreenFlowController>()->PushScreen(Screens::HeroSelectScene);
    } catch (...) {
        // No screen has come up to lift the block, so it is lifted here before the error goes on
        // to the caller.
        Get<ITouchBlockerService>()->UnblockTouch();
        throw;
    }
}

Task<bool> HeroSelectMainGraphics::CanSelect(Character hero) {
    // A hero who is not playable gets false at once, without a question to the progression.
    if (!Get<IHeroContentService>()->IsPlayableCharacter(hero)) return Task<bool>::Completed(false);
    return Get<IProgressionManager>()->IsCharacterUnlocked(hero);
}

void HeroSelectMainGraphics::OnCreate() {
    selectedCharacter_ = initialCharacter_ = Get<IProgressionManager>()->GetSelectedCharacter();
    confirmSelectedHeroButton->OnClick.Subscribe(this, [this] { choosing_ = Start(TryConfirmSelection()); });
    backButton->OnClick.Subscribe(this, &HeroSelectMainGraphics::GoToWorldSelection);
    heroSelector->OnHeroSelected.Subscribe(this, [this](Character hero) {
        // A newer choice ends the one still waiting, so a slow content check for the former hero
        // cannot fill the panels or switch the button.
        choosing_.Stop();
        choosing_ = Start(OnHeroSelected(hero));
    });

    const auto flow = Get<IScreenFlowController>();
    flow->PushBackButtonAction(this, [this] { GoToWorldSelection(); });
    // The lock is held beyond this method: CharacterSetup ends it, and OnEnd covers a screen that
    // goes before that.
    flow->LockBackButton(backKeyLock_);
    Owner(this).OnEnd([this] { backKeyLock_.End(); });
}

void HeroSelectMainGraphics::OnStart() {
    confirmSelectedHeroButton->SetInteractable(false);
    Start(CharacterSetup());
    ShowInPanels(selectedCharacter_, true);
    SendAnalytics<AnalyticsEventHeroSelectOpened>();
}

Routine HeroSelectMainGraphics::CharacterSetup() {
    const DefaultTouchBlockedScope blocked;
    // Runs on an error as well, so a roster that fails to build does not leave the back key
    // locked.
    const auto unlockBackKey = qScopeGuard([this] { backKeyLock_.End(); });
    co_await heroSelector->SetupHeroes(selectedCharacter_);
    co_await Seconds(checkUnlockDelay);
    co_await ShowUnlocksAndCheckContent();
}

Routine HeroSelectMainGraphics::ShowUnlocksAndCheckContent() {
    const auto progression = Get<IProgressionManager>();
    // Quieter while an unlock plays and the hero's content is looked for.
    SetBgmVolume(kUnlockMusicVolume);
    // Puts the volume back on every way out, the early returns included.
    const auto restoreMusic = qScopeGuard([] { SetBgmVolume(SoundConstants::BGMStandardVolume); });
    if (co_await progression->HasCharacterVisualToUnlock(Character::Witch)) {
        progression->UnlockVisualCharacter(Character::Witch);
        co_await heroSelector->GetCellByCharacter(Character::Witch).UpdateStateToUnlocked();
    }

    const Character hero = initialCharacter_;
    if (!co_await CanSelect(hero)) co_return confirmSelectedHeroButton->SetInteractable(true);
    // Asked before the wait below, during which the content may arrive. Only false here and true
    // there fills the panels a second time.
    const bool wasOnDevice = Get<IDLCService>()->IsBundleDownloaded(hero);
    const bool isOnDevice = co_await Get<IDLCService>()->IsCharacterContentAvailable(hero);
    // Another hero was chosen during the wait, and the button now belongs to OnHeroSelected.
    if (selectedCharacter_ != hero) co_return;
    confirmSelectedHeroButton->SetInteractable(isOnDevice);
    // The deck and the stats have only just arrived.
    if (isOnDevice && !wasOnDevice) ShowInPanels(hero, true);
}

Routine HeroSelectMainGraphics::OnHeroSelected(Character hero) {
    confirmSelectedHeroButton->SetInteractable(false);
    selectedCharacter_ = hero;
    const DefaultTouchBlockedScope blocked;
    const bool canSelect = co_await CanSelect(hero);
    // Content is looked for only if the hero can be selected. A locked hero goes straight to the
    // panels, with the confirm button left off.
    if (canSelect && !co_await Get<IDLCService>()->IsCharacterContentAvailable(hero)) co_return;
    ShowInPanels(hero, canSelect);
    confirmSelectedHeroButton->SetInteractable(canSelect);
}

void HeroSelectMainGraphics::ShowInPanels(Character hero, bool canSelect) {
    for (HeroContentDisplayer* panel : allHeroDisplayers) panel->SetupToHero(hero, canSelect);
}

Routine HeroSelectMainGraphics::TryConfirmSelection() {
    const TouchBlockedScope blocked("confirming a hero");
    // One copy for all the waits below, so the check, the event and the stored hero agree.
    const Character hero = selectedCharacter_;
    if (!co_await CanSelect(hero)) co_return;
    if (hero != initialCharacter_) SendAnalytics<AnalyticsEventCharacterChanged>(hero, initialCharacter_);
    // Stored before the campaign screen opens, because that screen picks its world from the
    // selected hero's highscore.
    co_await Get<IProgressionManager>()->SetSelectedCharacter(hero);
    HeroAnalyticsEventLogger::SetUserPropertiesOnCharacterSelected(hero);
    co_await CampaignScreen::Open(WorldFocusCriterion::HighestUnlocked);
}

void HeroSelectMainGraphics::GoToWorldSelection() {
    // The back key is not held back by the touch block of a choice or a confirmation.
    if (!choosing_.IsRunning()) CampaignScreen::Open(WorldFocusCriterion::LastSelected);
}

REGISTER_QML_TYPES(HeroSelectMainGraphics);

// A quest that asks for the heroes leads here.
[[maybe_unused]] const bool kOpensByName =
    ScreenOpeners::Register(Screens::HeroSelectScene, &HeroSelectMainGraphics::Open);

}  // namespace vellmoor
