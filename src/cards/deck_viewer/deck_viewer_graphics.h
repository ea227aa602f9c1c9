#pragma once

#include "cards/card_list.h"
#include "platform/animation/animator.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

Q_MOC_INCLUDE("cards/views/list_cards.h")

namespace vellmoor {

class CardDeckViewerGraphics;
class CardGraphics;
class CardViewerWithInfoPopupGraphics;

// The grid of cards that a popup shows to look at or pick from. It opens and closes that popup, whose root is a plain
// View. In QML: DeckViewer, which fills the stage.
class DeckViewerGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQmlComponent, cardTemplate)
    VIEW_REF(QQuickItem, cardsContainer)
    VIEW_REF(CardViewerWithInfoPopupGraphics, leftSelectionSlot)
    VIEW_REF(CardViewerWithInfoPopupGraphics, rightSelectionSlot)
    VIEW_REF(Button, actionButton)
    VIEW_REF(Button, closeButton)
    VIEW_OPTIONAL_REF(Button, outsideCloseButton)
    VIEW_REF(Label, titleLabel)
    VIEW_REF(Label, descriptionLabel)
    VIEW_REF(Animator, animator)

    // Raised once the popup is gone, so subscribe under an owner that outlasts it.
    Event<> OnPopupClose;
    // With a subscriber, the close buttons and the back key raise this instead of closing.
    Event<> OnCloseButton;

    void SetupPopup(const QString& titleString, const QString& descriptionString);
    void SetupList(CardList cardsToShow, bool shouldSelect, bool shouldBlockNotUpgradables, bool shouldBlockCurses);
    // The listener gets null when the selection is cleared.
    void RegisterEventToCardSelection(std::function<void(Ref<Card>)> selectionAction);
    void RegisterToActionButton(const QString& label, std::function<void()> actionCallback);
    // Null empties the slot.
    void SetupLeftSlotCard(Ref<Card> card);
    void SetupRightSlotCard(Ref<Card> card);

    // These two find cards by their id.
    void SetCardPrice(const Ref<Card>& card, int price, int currentSc, bool adOffer);
    void RemoveCardsFromView(const CardList& cards);

    void UnselectCard();
    CardGraphics* GetSelectedGraphics() const { return selectedCardGraphics_.get(); }
    void Close();

private:
    void OnCreate() override;
    Routine OpenSequence();
    void RequestClose();
    Task<> CloseSequence();
    Routine Select(CardGraphics* entry);
    void AnnounceSelection();
    Ref<CardDeckViewerGraphics> EntryOf(const Card& card) const;

    Ref<CardGraphics> selectedCardGraphics_;
    Event<Ref<Card>> onCardSelected_;
    std::vector<Ref<CardDeckViewerGraphics>> loadedCardGraphics_;
    bool isClosing_ = false;
};

// A list of cards to look at: a pile, or a deck.
class DeckViewerPopupGraphics : public View {
    Q_OBJECT

public:
    // The texts are already localized.
    static Task<> Open(CardList cardsToLoad, QString title, QString description);

    VIEW_REF(DeckViewerGraphics, deckViewerGraphics)
    VIEW_REF(QQuickItem, emptyDeckViewerLabel)

private:
    void Setup(const CardList& cards, const QString& title, const QString& description);
    Routine ShowEmptyLabel();
};

}  // namespace vellmoor
