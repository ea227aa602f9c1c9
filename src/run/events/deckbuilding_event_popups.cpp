/*
 * Runs the events that upgrade, remove or duplicate a card. Setup fills the viewer and links a
 * selection to Preview and the action button to Confirm, which calls the variant's Change, saves
 * the deck, plays the spell if there is one and opens the result popup. Dismissing the result
 * closes the viewer.
 */
#include "run/events/deckbuilding_event_popups.h"

#include "analytics/screen_events.h"
#include "cards/deck.h"
#include "combat/hero/combat_player_character.h"
#include "content/localization/i_localization.h"
#include "run/events/event_card_info_graphics.h"
#include "run/events/event_popup_graphics.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

void DeckbuildingEventPopupGraphics::Setup(CardList cards) {
    deckViewerGraphics->SetupPopup(Localize(Key("title")), Localize(Key("speech")));
    deckViewerGraphics->SetupList(std::move(cards), true, kind_.locksUnupgradable, kind_.locksCurses);
    // Stores the selection and previews it in one step. A null card clears selectedCard_ too, and
    // the action button then does nothing.
    deckViewerGraphics->RegisterEventToCardSelection([this](const Ref<Card>& card) { Preview(selectedCard_ = card); });
    deckViewerGraphics->RegisterToActionButton(Localize(Key("confirm_button")), [this] {
        // The card is tested first, so a press without a selection leaves isBusy_ false.
        // std::exchange returns the old value, so a second press finds true and starts nothing.
        // Confirm does not reset the flag, as the popup is done after one change.
        if (selectedCard_ && !std::exchange(isBusy_, true)) Start(Confirm(selectedCard_));
    });
    SendAnalytics<AnalyticsEventOpenCloseEvent>(kind_.eventType, OpenClose::Open);
}

// Reached through the exit question. It reports the Close that answers the Open sent by Setup.
void DeckbuildingEventPopupGraphics::Leave() {
    CardEventGraphics::Leave();
    SendAnalytics<AnalyticsEventOpenCloseEvent>(kind_.eventType, OpenClose::Close);
}

// The change is saved before the spell is played, so that quitting in the middle of it loses nothing.
Routine DeckbuildingEventPopupGraphics::Confirm(Ref<Card> card) {
    // Lives in the coroutine's frame, so it is still held across the waits below.
    const TouchBlockedScope blocked("changing the deck");
    const Ref<Deck> deck = Get<CombatPlayerCharacter>()->Deck;
    // Change must come before SaveRunDeck, which is given the deck as it then stands. `card` is
    // the coroutine's own copy of the Ref and stays valid whatever happens to selectedCard_.
    const Ref<CardConfig> result = Change(*deck, card);
    SaveRunDeck(*deck);
    SendAnalytics<AnalyticsEventCardConfirmedInEvent>(kind_.eventType, card->Config);

    cardSelectedAnimator->Play("Pre_Event");
    // The upgrade names no spell and so never touches hostAnimator, which is an optional
    // reference.
    if (kind_.spell) {
        co_await UntilEnded(hostAnimator->PlayAndWait(kind_.spell));
        hostAnimator->Play(kind_.idle);
    }
    co_await EventCardInfoGraphics::Open(kind_.infoPopup, result,
                                         [viewer = RefTo(deckViewerGraphics)] { viewer->Close(); });
}

UpgradeCardsPopupGraphics::UpgradeCardsPopupGraphics()
    : DeckbuildingEventPopupGraphics({.name = "upgrade",
                                      .eventType = EventType::UpgradeCard,
                                      .infoPopup = Screens::UpgradeCardInfoPopup,
                                      .locksUnupgradable = true}) {}

void UpgradeCardsPopupGraphics::Preview(const Ref<Card>& card) {
    DeckbuildingEventPopupGraphics::Preview(card);
    // The right slot shows a new Card built from the upgrade's config. The deck itself stays as it
    // is until Confirm.
    deckViewerGraphics->SetupRightSlotCard(card ? std::make_shared<Card>(card->Config->CardUpgradeConfig) : nullptr);
}

Ref<CardConfig> UpgradeCardsPopupGraphics::Change(Deck& deck, const Ref<Card>& card) {
    deck.UpgradeCard(card);
    // Read after the upgrade, so the result relies on this card's Config still being the one from
    // before it.
    return card->Config->CardUpgradeConfig;
}

RemoveCardPopupGraphics::RemoveCardPopupGraphics()
    : DeckbuildingEventPopupGraphics({.name = "remove",
                                      .eventType = EventType::RemoveCard,
                                      .infoPopup = Screens::RemoveCardInfoPopup,
                                      .spell = "Black_Mage_Removal",
                                      .idle = "Black_Mage_Idle",
                                      .locksCurses = true}) {}

Ref<CardConfig> RemoveCardPopupGraphics::Change(Deck& deck, const Ref<Card>& card) {
    deck.RemoveCard(card);
    // The caller still holds a Ref to the card, so its config can be read after the deck has let
    // go of it.
    return card->Config;
}

DuplicateCardPopupGraphics::DuplicateCardPopupGraphics()
    : DeckbuildingEventPopupGraphics({.name = "duplicate",
                                      .eventType = EventType::DuplicateCard,
                                      .infoPopup = Screens::DuplicateCardInfoPopup,
                                      .spell = "Fairy_Duplication",
                                      .idle = "Fairy_Idle"}) {}

Ref<CardConfig> DuplicateCardPopupGraphics::Change(Deck& deck, const Ref<Card>& card) {
    deck.DuplicateCard(card);
    return card->Config;
}

REGISTER_QML_TYPES(UpgradeCardsPopupGraphics, RemoveCardPopupGraphics, DuplicateCardPopupGraphics);

}  // namespace vellmoor
