/*
 * Turns the type of an event into the popup that plays it. A random event is first drawn into a
 * concrete one; the switch then awaits the opening of the matching popup and hands it onClosed,
 * through which the caller learns that the event is over.
 */
#include "run/map/pit_stop_service.h"

#include "cards/deck.h"
#include "combat/hero/combat_player_character.h"
#include "core/game_services.h"
#include "core/tools/rng.h"
#include "run/events/deckbuilding_event_popups.h"
#include "run/events/popup_cure_event_graphics.h"
#include "run/events/purchase_cards_popup_graphics.h"
#include "run/i_progression_manager.h"
#include "run/training/popup_training_card_event_graphics.h"

namespace vellmoor {

Task<> PitStopService::OpenRequestedEvent(EventType type, std::function<void()> onClosed) {
    using enum EventType;
    if (type == Random) {
        std::vector events{Camp, UpgradeCard, RemoveCard, DuplicateCard, PurchaseCard};
        // While it is locked, the path would lead to nothing.
        if (co_await Get<IProgressionManager>()->IsTrainingCardEventUnlocked()) events.push_back(TrainingCardStore);
        type = GetRandom(events);
    }

    // Called only in the cases that need cards, and returns a copy of the hero's list.
    const auto cards = [] { return Get<CombatPlayerCharacter>()->Deck->Cards; };
    switch (type) {
        case Camp:
            co_return co_await PopupCureEventGraphics::Open(onClosed);
        case UpgradeCard:
            co_return co_await UpgradeCardsPopupGraphics::Open(cards(), onClosed);
        case RemoveCard:
            co_return co_await RemoveCardPopupGraphics::Open(cards(), onClosed);
        case DuplicateCard:
            co_return co_await DuplicateCardPopupGraphics::Open(cards(), onClosed);
        case PurchaseCard:
            co_return co_await PurchaseCardsPopupGraphics::Open(onClosed);
        case TrainingCardStore:
            co_return co_await PopupTrainingCardEventGraphics::Open(onClosed);
        case None:
        // No popup will report a closure here, so it is reported at once. Random is replaced above
        // by a drawn type, and the draw contains neither of these two.
        case Random:
            onClosed();
    }
}

}  // namespace vellmoor
