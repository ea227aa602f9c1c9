/*
 * Shows one card's config in each card view of the scene, and runs the caller's action after the
 * popup has closed.
 */
#include "run/events/event_card_info_graphics.h"

namespace vellmoor {

Task<> EventCardInfoGraphics::Open(QString screen, Ref<CardConfig> card, std::function<void()> onActionButton) {
    return Push<EventCardInfoGraphics>(screen, [=](EventCardInfoGraphics& popup) {
        // Each view gets a Card object of its own, built from the shared config.
        for (CardGraphics* view : popup.cards) view->Setup(std::make_shared<Card>(card));
        popup.details->SetText(card->Details());
        popup.onActionButtonCallback_ = onActionButton;
    });
}

void EventCardInfoGraphics::AfterClosure() {
    if (onActionButtonCallback_) onActionButtonCallback_();
}

REGISTER_QML_TYPES(EventCardInfoGraphics);

}  // namespace vellmoor
