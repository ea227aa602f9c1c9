#pragma once

#include "cards/views/card_graphics.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// Shows the card that an event has upgraded, removed, copied or sold. Each event has a scene of its own for it.
class EventCardInfoGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // `onActionButton` runs once the player has dismissed it.
    static Task<> Open(QString screen, Ref<CardConfig> card, std::function<void()> onActionButton);

    VIEW_LIST(CardGraphics, cards)
    VIEW_REF(Label, details)

private:
    void AfterClosure() override;

    std::function<void()> onActionButtonCallback_;
};

}  // namespace vellmoor
