#pragma once

#include <map>

#include "platform/animation/figure.h"
#include "run/events/card_event_graphics.h"

namespace vellmoor {

// The pedlar: six cards for coins, of which one can also be had for an ad, or as a gift.
class PurchaseCardsPopupGraphics : public CardEventGraphics {
    Q_OBJECT

public:
    static Task<> Open(std::function<void()> closeAction);

    VIEW_REF(Button, adsButton)
    VIEW_REF(Button, giftButton)
    VIEW_REF(Figure, merchant)

private:
    void Setup(CardList cards) override;
    QString ExitQuestionKey() const override { return "event_shop_exit_popup_text"; }
    void OnDestroy() override;
    void Refresh();
    void Select(const Ref<Card>& card);
    void Buy();
    Routine WatchAd();
    void OfferCoins(const Ref<Card>& card);
    void HandOver(Ref<Card> card);
    void TakeOffTheTable(const Ref<Card>& card);

    // The cards that are still on offer.
    CardList loadedCards_;
    std::map<Ref<Card>, int> cardsCosts_;
    Ref<Card> selectedCard_;
    Ref<Card> adsCard_;
};

}  // namespace vellmoor
