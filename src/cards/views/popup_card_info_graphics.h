#pragma once

#include "cards/views/card_graphics.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// One card, large, with its details and keywords.
class PopupCardInfoGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // With a callback there is an action button, which closes the popup and then runs it.
    static Task<> Open(Ref<CardConfig> card, std::function<void()> onActionButton = {});

    VIEW_REF(CardGraphics, card)
    VIEW_REF(Label, details)
    VIEW_REF(Label, keywordsText)
    VIEW_REF(Button, actionButton)

private:
    void AwakeFirstSetup() override;
    void CloseablePopupAfterOpeningSetup() override;
    void AfterClosure() override;

    Ref<CardConfig> cardToShow_;
    std::function<void()> onActionButtonCallback_;
    bool isTaken_ = false;
};

}  // namespace vellmoor
