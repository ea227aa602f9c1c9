/*
 * Opens a card event as a popup and puts a question between the viewer's close button and Leave.
 */
#include "run/events/card_event_graphics.h"

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

Task<> CardEventGraphics::Push(QString screen, CardList cards, std::function<void()> closeAction) {
    return Get<IScreenFlowController>()->PushPopup(screen, [=](QQuickItem& root) {
        // A cast to a reference throws std::bad_cast if the screen's root is of another type.
        auto& popup = dynamic_cast<CardEventGraphics&>(root);
        if (closeAction) popup.deckViewerGraphics->OnPopupClose.Subscribe(Owner::Forever(), closeAction);
        popup.deckViewerGraphics->OnCloseButton.Subscribe(&popup, &CardEventGraphics::AskToLeave);
        popup.Setup(cards);
    });
}

void CardEventGraphics::AskToLeave() {
    // `self` is a Ref, so the question's callback does not depend on a bare `this`.
    if (!isBusy_) ConfirmationPopupGraphics::Open(Localize(ExitQuestionKey()), [self = RefTo(this)] { self->Leave(); });
}

}  // namespace vellmoor
