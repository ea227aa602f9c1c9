/*
 * Fills a grid with card views and runs the choice of one of them, from the tap to the listener. A
 * tap on an open entry starts Select, which moves the glow; AnnounceSelection then sets the action
 * button's visibility and passes on the card, or null. The close buttons and the back key go
 * through RequestClose, where an OnCloseButton subscriber takes over and has to call Close itself
 * for the popup to go. The popup class at the end wraps the same grid as a list without selection.
 */
#include "cards/deck_viewer/deck_viewer_graphics.h"

#include "analytics/i_analytics.h"
#include "analytics/screen_events.h"
#include "cards/card_tools.h"
#include "cards/views/list_cards.h"
#include "content/localization/i_localization.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

void ShowInSlot(CardViewerWithInfoPopupGraphics* slot, const Ref<Card>& card) {
    // Filling a view dereferences its card, so null never reaches Setup. The slot keeps its former
    // face and hides it under the hint instead.
    if (card) slot->Setup(card);
    slot->SetupCardGraphics(card != nullptr);
    if (slot->infoButton) slot->infoButton->setVisible(card != nullptr);
}

QString WhyNoUpgrade(const CardConfig& card) {
    const bool isUpgraded = card.CardTier == CardTier::Upgraded;
    return Localize(isUpgraded ? "event_upgrade_already_upgraded" : "event_upgrade_can_not_upgrade");
}

}  // namespace

void DeckViewerGraphics::OnCreate() {
    actionButton->setVisible(false);
    SetupLeftSlotCard(nullptr);
    SetupRightSlotCard(nullptr);
    for (Button* button : {closeButton, outsideCloseButton}) {
        if (button) button->OnClick.Subscribe(this, &DeckViewerGraphics::RequestClose);
    }
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { RequestClose(); });
    Start(OpenSequence());
}

// The second half of a double tap would land outside the panel, and close it again.
Routine DeckViewerGraphics::OpenSequence() {
    const TouchBlockedScope blocked("opening the deck viewer");
    co_await animator->PlayAndWait("in");
}

void DeckViewerGraphics::SetupPopup(const QString& titleString, const QString& descriptionString) {
    titleLabel->SetText(titleString);
    descriptionLabel->SetText(descriptionString);
}

void DeckViewerGraphics::SetupList(CardList cardsToShow, bool shouldSelect, bool shouldBlockNotUpgradables,
                                   bool shouldBlockCurses) {
    // The member is emptied first and the old views are destroyed from the taken list, so a second
    // call replaces the grid instead of adding to it.
    for (const auto& entry : std::exchange(loadedCardGraphics_, {})) entry->SelfDestroy();
    const auto lacksUpgrade = [&](const Ref<Card>& card) {
        return shouldBlockNotUpgradables && !card->Config->CanBeUpgraded;
    };
    const auto isOpen = [&](const Ref<Card>& card) {
        return !lacksUpgrade(card) && !(shouldBlockCurses && card->Config->CardType == CardType::Curse);
    };
    CardsSorting::SortingCards(cardsToShow);
    // Blocked cards sink to the end, and both groups keep their sorted order: A, B, C with B
    // blocked becomes A, C, B.
    std::ranges::stable_partition(cardsToShow, isOpen);

    for (const Ref<Card>& card : cardsToShow) {
        const auto entry = Instantiate<CardDeckViewerGraphics>(cardTemplate, cardsContainer);
        entry->Setup(card);
        loadedCardGraphics_.push_back(entry);
        // Without selection an entry gets neither a tap handler nor a lock, though blocked cards
        // would still come last.
        if (!shouldSelect) continue;
        if (isOpen(card)) {
            entry->OnCardClicked.Subscribe(this, [this](CardGraphics* tapped) { Start(Select(tapped)); });
        } else {
            // The missing upgrade is tested first, so a curse that also fails that test shows the
            // upgrade reason. A card blocked only for being a curse gets a lock with no text.
            entry->ActivateLockCard(lacksUpgrade(card) ? WhyNoUpgrade(*card->Config) : QString(), true);
        }
    }
}

void DeckViewerGraphics::RegisterEventToCardSelection(std::function<void(Ref<Card>)> selectionAction) {
    onCardSelected_.Subscribe(this, std::move(selectionAction));
}

void DeckViewerGraphics::RegisterToActionButton(const QString& label, std::function<void()> actionCallback) {
    actionButton->SetCaption(label);
    actionButton->OnClick.Subscribe(this, std::move(actionCallback));
}

void DeckViewerGraphics::SetupLeftSlotCard(Ref<Card> card) {
    ShowInSlot(leftSelectionSlot, card);
}

void DeckViewerGraphics::SetupRightSlotCard(Ref<Card> card) {
    ShowInSlot(rightSelectionSlot, card);
}

// Of two cards with one id, the very card is preferred, so that each gets its own price.
Ref<CardDeckViewerGraphics> DeckViewerGraphics::EntryOf(const Card& card) const {
    Ref<CardDeckViewerGraphics> sameId;
    for (const auto& entry : loadedCardGraphics_) {
        if (entry->Card.get() == &card) return entry;
        if (!sameId && entry->Card->Config->CardId == card.Config->CardId) sameId = entry;
    }
    if (!sameId) throw Error(QString("The card %1 is not in the viewer").arg(card.Config->CardId));
    return sameId;
}

void DeckViewerGraphics::SetCardPrice(const Ref<Card>& card, int price, int currentSc, bool adOffer) {
    EntryOf(*card)->SetPriceTag(price, currentSc, adOffer);
}

void DeckViewerGraphics::RemoveCardsFromView(const CardList& cards) {
    for (const Ref<Card>& card : cards) EntryOf(*card)->SelfDestroy();
}

Routine DeckViewerGraphics::Select(CardGraphics* entry) {
    // A tap on the card that is already selected clears the selection.
    if (selectedCardGraphics_.get() == entry) co_return UnselectCard();
    if (selectedCardGraphics_) selectedCardGraphics_->DeactivateSelection();
    // Stored before the wait, so that a tap during it already meets the new selection.
    // AnnounceSelection reads the member afterwards and so reports what is selected by then, which
    // may be null.
    selectedCardGraphics_ = RefTo(entry);
    co_await entry->ActivateSelection();
    AnnounceSelection();
}

void DeckViewerGraphics::UnselectCard() {
    // The announcement is made even if nothing was selected, so listeners must accept a repeated
    // null.
    if (const auto selected = std::exchange(selectedCardGraphics_, nullptr)) selected->DeactivateSelection();
    AnnounceSelection();
}

void DeckViewerGraphics::AnnounceSelection() {
    actionButton->setVisible(selectedCardGraphics_ != nullptr);
    onCardSelected_(selectedCardGraphics_ ? selectedCardGraphics_->Card : nullptr);
}

void DeckViewerGraphics::RequestClose() {
    // While the closing animation runs, a further press must not reach the OnCloseButton
    // subscribers again.
    if (isClosing_) return;
    OnCloseButton.HasSubscribers() ? OnCloseButton() : Close();
}

void DeckViewerGraphics::Close() {
    // Testing and setting the flag in one step lets only the first call start the sequence, so
    // OnPopupClose is not raised twice.
    if (!std::exchange(isClosing_, true)) CloseSequence();
}

Task<> DeckViewerGraphics::CloseSequence() {
    {
        // The inner block ends this scope before OnPopupClose is raised, so its hold on touches is
        // over when the listeners run, and they may open something else.
        const DefaultTouchBlockedScope blocked;
        co_await UntilEnded(animator->PlayAndWait("out"));
        co_await Get<IScreenFlowController>()->PopPopup(this);
    }
    OnPopupClose();
}

Task<> DeckViewerPopupGraphics::Open(CardList cardsToLoad, QString title, QString description) {
    SendAnalytics<AnalyticsEventDeckviewerOpened>();
    const DefaultTouchBlockedScope blocked;
    co_await Get<IScreenFlowController>()->PushPopup(Screens::DrawPileViewerPopup, [=](QQuickItem& root) {
        // The cast to a reference throws if the screen's root is of another type, so the screen
        // and this class have to match.
        dynamic_cast<DeckViewerPopupGraphics&>(root).Setup(cardsToLoad, title, description);
    });
}

void DeckViewerPopupGraphics::Setup(const CardList& cards, const QString& title, const QString& description) {
    deckViewerGraphics->SetupPopup(title, description);
    deckViewerGraphics->SetupList(cards, false, false, false);
    // Subscribing here replaces the default close. The routine is stopped first, since a close
    // within the first 1.5 seconds could otherwise let the empty label appear during the closing
    // animation.
    deckViewerGraphics->OnCloseButton.Subscribe(this, [this] {
        StopAllRoutines();
        emptyDeckViewerLabel->setVisible(false);
        deckViewerGraphics->Close();
    });
    if (cards.empty()) Start(ShowEmptyLabel());
}

Routine DeckViewerPopupGraphics::ShowEmptyLabel() {
    co_await Seconds(1.5);
    emptyDeckViewerLabel->setVisible(true);
}

REGISTER_QML_TYPES(DeckViewerGraphics, DeckViewerPopupGraphics);

}  // namespace vellmoor
