/*
 * Turns taps on a card view into OnCardClicked or an info popup, and keeps a priced card's lock in
 * step with the player's coins. SetPriceTag stores the price and the kind of offer and makes the
 * first test; each purchase event then repeats it through UpdateLockCard with the current balance.
 */
#include "cards/views/list_cards.h"

#include "cards/views/popup_card_info_graphics.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "offers/i_iap_service.h"

namespace vellmoor {

void TappableCardGraphics::OnCreate() {
    if (infoButton) infoButton->OnClick.Subscribe(this, &TappableCardGraphics::OpenCardInfo);
    actionButton->OnClick.Subscribe(this, [this] { OnCardClicked(this); });
}

Task<> TappableCardGraphics::OpenCardInfo() {
    // An empty slot has nothing to explain, so it returns an empty task.
    return Card ? PopupCardInfoGraphics::Open(Card->Config) : Task<>();
}

void CardDeckViewerGraphics::OnCreate() {
    // This override hides the base one, without which neither button would get its handler.
    TappableCardGraphics::OnCreate();
    Get<IIAPService>()->OnPurchased.Subscribe(this, &CardDeckViewerGraphics::UpdateLockCard);
}

void CardDeckViewerGraphics::SetPriceTag(int price, int currentSC, bool adOffer) {
    priceTag->SetText(QString::number(price));
    // Both fields are set before the test below, which reads them.
    isAd_ = adOffer;
    myPrice_ = price;
    priceObject->setVisible(true);
    (CreditAuthentication::HasGiftOfAbundance() ? giftObject : adsObject)->setVisible(adOffer);
    if (!adOffer) LockUnlessAffordable(currentSC);
}

void CardDeckViewerGraphics::ActivateLockCard(const QString& blockInfoText, bool blockTouch) {
    blockObject->setVisible(true);
    blockTouchObject->setVisible(blockTouch);
    blockText->SetText(blockInfoText);
}

void CardDeckViewerGraphics::UnlockCard() {
    blockObject->setVisible(false);
    blockTouchObject->setVisible(false);
}

// A card without a price is locked for reasons that no purchase changes.
void CardDeckViewerGraphics::UpdateLockCard() {
    if (myPrice_) LockUnlessAffordable(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
}

void CardDeckViewerGraphics::LockUnlessAffordable(double coins) {
    // The price must be set by now. At a price of 50, 50 coins unlock the card and 49 lock it.
    if (isAd_ || coins >= *myPrice_) return UnlockCard();
    // Unlike the locks that the deck viewer sets, this one leaves the touch blocker hidden.
    ActivateLockCard(Localize("event_shop_card_block"), false);
}

void CardViewerWithInfoPopupGraphics::SetupCardGraphics(bool cardActive) {
    if (cardRoot) cardRoot->setVisible(cardActive);
    if (infoHolder) infoHolder->setVisible(!cardActive);
}

REGISTER_QML_TYPES(CardDeckViewerGraphics, CardViewerWithInfoPopupGraphics);

}  // namespace vellmoor
