/*
 * Shows a lost run and leads to a retry or back to the menu. The opening reads the progress, then
 * counts the defeat and resets the run, so the reset does not depend on the button pressed later.
 * Leave stores the choice and closes the popup, and AfterClosure acts on it. The music is lowered
 * during the opening and restored when the popup is destroyed.
 */
#include "run/popups/popup_defeat_graphics.h"

#include "combat/engine/i_combat_initializer.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/tools/rng.h"
#include "economy/i_credits.h"
#include "platform/text/label.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "run/map/progression_status_graphics.h"
#include "run/popups/run_popup_parts.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {

namespace {

bool GetHasAnyKey() {
    return Get<ICredits>()->GetCreditValue(Credits::CommonChestKey) > 0;
}

Task<> GoToRunReset() {
    const TouchBlockedScope blocked("retrying the run");
    co_await Get<ICombatInitializer>()->RetryCombat();
}

Task<> GoToMenu() {
    co_await OpenModeScreen(false);
    UploadSaveSoon();
}

Task<> GoToStoreScreen() {
    const TouchBlockedScope blocked("leaving for the store");
    co_await Get<ITutorialService>()->SetSeen(TutorialKey::StoreFromCombat);
    co_await StoreScreens::OpenStore(StoreAnchor::ChestsSection);
    UploadSaveSoon();
}

}  // namespace

Task<> PopupDefeatGraphics::Open() {
    return Push<PopupDefeatGraphics>(Screens::DefeatPopup);
}

Routine PopupDefeatGraphics::BeforeOpeningAnimation() {
    const auto progression = Get<IProgressionManager>();
    const bool isChallenge = progression->GetCurrentCombatMode() == CombatModeType::ChaosChallenge;
    goToMainMenuButton->SetCaptionKey(isChallenge ? "screen_title_bounty" : "screen_title_map_selection");
    goToStoreButton->setVisible(false);
    // A first chest key should be spent before the next try.
    retryButton->setVisible(!GetHasAnyKey() || co_await Get<ITutorialService>()->HasSeen(TutorialKey::StoreFromCombat));

    // The last stage is not counted: with 10 stages and a next battle index of 6, 3 are left, and
    // with index 9 none.
    const int left = progression->GetCombatStagesCount() - GetNextBattleIndex(*progression) - 1;
    progressionCountText->SetText(QString::number(left));
    // One battle or none takes the first text, more take the second. value() returns an empty key
    // instead of failing when the list is too short.
    battlesUntilBossText->SetKey(battleUntilBossLocalization.value(left > 1 ? 1 : 0));
    // Like the count above, the bar has to be updated before the reset below clears the run that
    // it shows.
    co_await progressionBar->UpdateEncounter();
    co_await CountDefeatInLastWorld();
    co_await progression->ResetCurrentProgressionPersistence();

    hintText->SetKey(GetRandom(hints));
    SetBgmVolume(0.1f);
    PlaySfx(SoundNames::JINGLELOSE);
}

void PopupDefeatGraphics::PostOpenAnimationSetup() {
    retryButton->OnClick.Subscribe(this, [this] { Leave(true); });
    goToMainMenuButton->OnClick.Subscribe(this, [this] { Leave(false); });
    goToStoreButton->OnClick.Subscribe(this, GoToStoreScreen);
    // The back button retries when the player has no chest key and goes to the menu when there is
    // one.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Leave(!GetHasAnyKey()); });
}

void PopupDefeatGraphics::Leave(bool retries) {
    // The first choice stands. A later click during the closing would otherwise change retries_
    // before AfterClosure reads it.
    if (IsClosing()) return;
    retries_ = retries;
    Close();
}

// The way out, whichever button it was, goes with the popup's group.
void PopupDefeatGraphics::StartClosing(Routine closing) {
    StartCoroutine(CoroutineFlag::Defeat, std::move(closing), this);
}

void PopupDefeatGraphics::AfterClosure() {
    // Neither task is awaited or uses the popup, so both can go on after it is destroyed.
    retries_ ? GoToRunReset() : GoToMenu();
}

void PopupDefeatGraphics::OnDestroy() {
    // Ends a closing routine that is still running, so it does not go on with a destroyed popup.
    StopCoroutine(CoroutineFlag::Defeat);
    SetBgmVolume(SoundConstants::BGMStandardVolume);
}

REGISTER_QML_TYPES(PopupDefeatGraphics);

}  // namespace vellmoor
