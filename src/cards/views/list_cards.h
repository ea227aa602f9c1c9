#pragma once

#include "cards/views/card_graphics.h"
#include "ui/kit/button.h"

namespace vellmoor {

// A card that raises OnCardClicked when tapped, and whose info button explains it.
class TappableCardGraphics : public CardGraphics {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(Button, infoButton)
    VIEW_REF(Button, actionButton)

    Task<> OpenCardInfo();

protected:
    void OnCreate() override;
};

// A card in a list or a shop, which may bear a price and a lock. In QML: ListCard.
class CardDeckViewerGraphics : public TappableCardGraphics {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, blockObject)
    VIEW_REF(QQuickItem, blockTouchObject)
    VIEW_REF(QQuickItem, priceObject)
    VIEW_REF(QQuickItem, adsObject)
    VIEW_REF(QQuickItem, giftObject)
    VIEW_REF(Label, blockText)
    VIEW_REF(Label, priceTag)

    void SetPriceTag(int price, int currentSC, bool adOffer);
    void ActivateLockCard(const QString& blockInfoText, bool blockTouch);
    void UnlockCard();
    // Tests the price against the coins that the player has now.
    void UpdateLockCard();

private:
    void OnCreate() override;

    void LockUnlessAffordable(double coins);

    bool isAd_ = false;
    std::optional<int> myPrice_;
};

// A place that shows either a card or a hint. In QML: PreviewCard.
class CardViewerWithInfoPopupGraphics : public TappableCardGraphics {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(QQuickItem, cardRoot)
    VIEW_OPTIONAL_REF(QQuickItem, infoHolder)

    void SetupCardGraphics(bool cardActive);
};

}  // namespace vellmoor
