/*
 * Reveals a text page and closes it once the player moves on. The button and the back action both
 * end in TryAdvance, which takes the visibility of buttonsHolder as the sign that the opening is
 * over.
 */
#include "hub/early_access_popup_graphics.h"

#include "analytics/screen_events.h"
#include "core/game_services.h"
#include "platform/animation/tween.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

Task<> EarlyAccessPopupGraphics::OpenAndWaitClosure() {
    co_await UntilStill();
    co_await PushAndWait<EarlyAccessPopupGraphics>(Screens::EarlyAccessPopup, {}, PopupTouch::LeaveDefaultKey);
}

void EarlyAccessPopupGraphics::AwakeFirstSetup() {
    buttonsHolder->setVisible(false);
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { TryAdvance(); });
}

void EarlyAccessPopupGraphics::PostOpenAnimationSetup() {
    textRevealPlayer->SetKey(contentLocale);
    textRevealPlayer->Reveal();
    advanceButton->SetCaptionKey(ctaLocale);
    advanceButton->OnClick.Subscribe(this, &EarlyAccessPopupGraphics::TryAdvance);
    buttonsHolder->setVisible(true);
    buttonsHolder->setScale(0);
    Tweens::Scale(buttonsHolder, 1, 0.3).SetEase(Ease::OutBack);
}

void EarlyAccessPopupGraphics::TryAdvance() {
    // The back action is registered before the opening animation, so a press can come while the
    // holder is still hidden. It is dropped, as is one during closing, which would send the event
    // again.
    if (!buttonsHolder->isVisible() || IsClosing()) return;
    if (!textRevealPlayer->IsRevealed()) return textRevealPlayer->SkipReveal();
    SendAnalytics<AnalyticsEventWelcomeMessage>();
    Close();
}

REGISTER_QML_TYPES(EarlyAccessPopupGraphics);

}  // namespace vellmoor
