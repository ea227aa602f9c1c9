/*
 * Asks whether to go on with a saved campaign run and carries out the answer. Resuming checks the
 * content of the world and the hero, sets the stage up and hands over to ContinueAdventure. Giving
 * up first asks for confirmation, then reports the end of the run, clears it with its loot and
 * closes the popup. The running answer is kept in answer_, and IsBusy reads it to ignore further
 * input until it has ended.
 */
#include "run/popups/popup_continue_graphics.h"

#include "content/dlc/i_dlc_service.h"
#include "content/localization/i_localization.h"
#include "core/logging/i_logger.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "heroes/i_hero_content_service.h"
#include "platform/text/format.h"
#include "platform/text/label.h"
#include "run/i_encounter_tries_service.h"
#include "run/i_progression_manager.h"
#include "run/popups/run_popup_parts.h"
#include "run/run_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

namespace {

// Touch stays on during the content checks, which may open popups of their own.
Task<> TryContinueRun() {
    const auto progression = Get<IProgressionManager>();
    const Character hero = progression->GetSelectedCharacter();
    const int world = progression->GetRunProgression(CombatModeType::Standard).CurrentRunWorld;
    // Both checks come before anything is changed. A failed one ends the task with the popup still
    // open, so the player can try again or give up.
    if (!co_await Get<IDLCService>()->VerifyIfCanStartWorld(world)) {
        LogError(LoggerTags::Progression, "Can't continue run. DLC check invalid for world content");
        co_return;
    }
    if (!co_await Get<IDLCService>()->IsCharacterContentAvailable(hero)) {
        LogError(LoggerTags::Progression,
                 "Can't continue run. DLC check invalid for character content: " + EnumName(hero));
        co_return;
    }

    {
        const TouchBlockedScope blocked("continuing the run");
        // With a choice of path pending at stage 5, the stage is set back to 4 so that the battle
        // screen's step leads to 5 again. Without one the stage stays, and the tries service is
        // told to ignore its first increment.
        if (progression->HasPendingNavigationDecision()) {
            // The battle screen moves on by one stage before it shows the paths.
            SetCurrentStage(*progression, progression->GetCurrentStageIndex() - 1);
        } else {
            Get<IEncounterTriesService>()->IgnoreFirstEncounterIncrement();
        }
        co_await ContinueAdventure();
    }
    // Once the run has resumed and takes touches again.
    SendAnalytics<AnalyticsEventRunContinue>();
}

}  // namespace

Task<> PopupContinueGraphics::Open() {
    const DefaultTouchBlockedScope blocked;
    co_await SendAnalytics<AnalyticsEventRunContinueOffered>();
    co_await Push<PopupContinueGraphics>(Screens::ContinuePopup);
}

void PopupContinueGraphics::AwakeFirstSetup() {
    const auto progression = Get<IProgressionManager>();
    heroPortrait->SetSource(
        Get<IHeroContentService>()->GetCharacterContent(progression->GetSelectedCharacter())->Portrait);
    // The battle index counts from zero: index 4 of 10 stages is passed as 5 and 10.
    placeText->SetKey("continue_place", Localize(Format("world_{0}_name", GetCurrentRunWorld(*progression))),
                      progression->GetBattleIndex() + 1, progression->GetCombatStagesCount());
    // The back button only toggles the question whether to give up; it does not close the popup.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { ShowAbandonPopup(!abandonPopup->isVisible()); });
}

void PopupContinueGraphics::PostOpenAnimationSetup() {
    continueButton->OnClick.Subscribe(this, [this] {
        // The task is stored, not just started, because IsBusy asks whether it has completed. A
        // Task that was never assigned must count as completed, or the first click would be
        // ignored.
        if (!IsBusy()) answer_ = TryContinueRun();
    });
    confirmButton->OnClick.Subscribe(this, [this] {
        if (!IsBusy()) answer_ = GiveUp();
    });
    abandonButton->OnClick.Subscribe(this, [this] { ShowAbandonPopup(true); });
    nevermindButton->OnClick.Subscribe(this, [this] { ShowAbandonPopup(false); });
}

void PopupContinueGraphics::ShowAbandonPopup(bool isShown) {
    // The guard covers the back button too, so the question cannot appear or vanish while an
    // answer is being carried out.
    if (!IsBusy()) abandonPopup->setVisible(isShown);
}

Task<> PopupContinueGraphics::GiveUp() {
    const auto progression = Get<IProgressionManager>();
    // A copy, since its fields are still read after several awaits, during which the stored
    // progression may change.
    const ProgressionDao run = progression->GetRunProgression(CombatModeType::Standard);
    co_await SendAnalytics<AnalyticsEventRunContinueDenied>(RunEndedStatus::GaveUp);
    co_await SendAnalytics<AnalyticsEventRunEnded>(RunEndedStatus::GaveUp);
    co_await SendAnalytics<AnalyticsEventXthRunEnded>(run.StartedRuns);
    co_await SendAnalytics<AnalyticsEventFirstRunWorldXEnded>(run.CurrentRunWorld);
    // The events above come first because they describe the run that is cleared from here on.
    progression->UpdateIsRunTrulyActive(false);
    co_await progression->ResetCurrentProgressionPersistence();
    co_await Get<ILootAcquiredService>()->ClearAll();
    UploadSaveSoon();
    // From here IsClosing keeps IsBusy true after the task itself completes, so no second answer
    // slips in.
    Close();
}

REGISTER_QML_TYPES(PopupContinueGraphics);

}  // namespace vellmoor
