/*
 * Shows one card with its details and keywords, and a button if the caller gave a callback. Open
 * puts both on the popup, where the setup hooks read them. A press only sets a flag and closes;
 * the callback follows in AfterClosure.
 */
#include "cards/views/popup_card_info_graphics.h"

namespace vellmoor {
namespace {

void ShowIfAny(Label* label, const QString& text) {
    label->SetText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace

Task<> PopupCardInfoGraphics::Open(Ref<CardConfig> card, std::function<void()> onActionButton) {
    return Push<PopupCardInfoGraphics>(Screens::CardInfoPopup, [=](auto& popup) {
        popup.cardToShow_ = card;
        popup.onActionButtonCallback_ = onActionButton;
    });
}

void PopupCardInfoGraphics::AwakeFirstSetup() {
    // The view needs a Card, so one is made from the config for display alone.
    card->Setup(std::make_shared<Card>(cardToShow_));
    ShowIfAny(details, cardToShow_->Details());
    ShowIfAny(keywordsText, cardToShow_->KeywordsText());
    actionButton->setVisible(onActionButtonCallback_ != nullptr);
}

void PopupCardInfoGraphics::CloseablePopupAfterOpeningSetup() {
    actionButton->OnClick.Subscribe(this, [this] {
        isTaken_ = true;
        Close();
    });
}

void PopupCardInfoGraphics::AfterClosure() {
    // The flag needs a press on the button, which is visible only with a callback, so the callback
    // is not tested again.
    if (isTaken_) onActionButtonCallback_();
}

REGISTER_QML_TYPES(PopupCardInfoGraphics);

}  // namespace vellmoor
