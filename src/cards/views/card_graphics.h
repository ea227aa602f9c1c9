#pragma once

#include "cards/card.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"

namespace vellmoor {

// The printed side of a card, which every card view holds. In QML: CardFace.
class CardFaceGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, cardImage)
    VIEW_REF(Picture, typeHolder)
    VIEW_REF(Picture, typeIcon)
    VIEW_REF(Picture, typeBackground)
    VIEW_REF(Picture, titleHolder)
    VIEW_REF(Picture, cardRarityImage)
    VIEW_REF(Picture, manaHolder)
    VIEW_LIST(QQuickItem, goldenBorder)
    VIEW_REF(Label, title)
    VIEW_REF(Label, upgradedText)
    VIEW_REF(Label, description)
    VIEW_REF(Label, costText)
    VIEW_REF(QQuickItem, glow)

    // Rasterises the pictures of these cards, so that drawing one in battle costs no frame.
    static void Preload(const CardList& cards);

    void Show(const Card& card);
    void ShowTexts(const QString& name, const QString& text);
};

// A card on the screen. In QML, `CardView { width: 200 }` is a plain one; its height follows, at 5 to 7.
class CardGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(CardFaceGraphics, face)

    // Raised by the card views that can be tapped.
    Event<CardGraphics*> OnCardClicked;
    Ref<vellmoor::Card> Card;

    void Setup(Ref<vellmoor::Card> card) { FillCard(std::move(card)); }
    void FillCard(Ref<vellmoor::Card> card);
    void SelfDestroy() { Destroy(this); }

    Routine ActivateSelection();
    void DeactivateSelection() { face->glow->setVisible(false); }
};

}  // namespace vellmoor
