/*
 * Leads from a won run to its rewards. The victory panel's NextScreen replaces the popup that
 * holds it by the final one, and closing that one opens the rewards screen and requests an upload
 * of the save. The panel keeps the music low for as long as it exists.
 */
#include "run/popups/end_game_popups.h"

#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/logging/i_logger.h"
#include "platform/text/format.h"
#include "run/popups/end_run_rewards_screen_graphics.h"
#include "run/popups/run_popup_parts.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

Task<> PopupEndGameFinalGraphics::Open(CombatModeType mode) {
    if (mode == CombatModeType::ChaosChallenge) return Push<PopupEndGameFinalGraphics>(Screens::EndChallengeFinalPopup);
    // Other modes log an error but still get the standard popup, so the rewards can follow.
    if (mode != CombatModeType::Standard) {
        LogError(LoggerTags::Combat,
                 Format("CombatMode[{0}] is not set to a specific popup, opening standard combat mode final popup",
                        static_cast<int>(mode)));
    }
    return Push<PopupEndGameFinalGraphics>(Screens::EndGameFinalPopup);
}

void PopupEndGameFinalGraphics::AfterClosure() {
    PushNextWhenStill("opening the run's rewards", [] { return EndRunRewardsScreenGraphics::Open(true, true); });
    UploadSaveSoon();
}

void PopupEndGameGraphics::OnCreate() {
    nextButton->OnClick.Subscribe(this, &PopupEndGameGraphics::NextScreen);
    SetBgmVolume(SoundConstants::LowerBGMVolume);
    PlaySfx(SoundNames::JINGLELOSE);
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { NextScreen(); });
}

void PopupEndGameGraphics::OnDestroy() {
    SetBgmVolume(SoundConstants::BGMStandardVolume);
}

Task<> PopupEndGameGraphics::NextScreen() {
    // The button and the back action both lead here. The first call reads false and goes on; later
    // ones read true and stop, or they would pop another popup.
    if (std::exchange(isLeaving_, true)) co_return;
    const DefaultTouchBlockedScope blocked;
    // Popped before the final popup is pushed, which would otherwise be the top one. The panel may
    // go with it, so no member is used afterwards.
    co_await Get<IScreenFlowController>()->PopTopPopup();
    co_await PopupEndGameFinalGraphics::Open(CombatModeType::Standard);
}

REGISTER_QML_TYPES(PopupEndGameFinalGraphics, PopupEndGameGraphics);

}  // namespace vellmoor
