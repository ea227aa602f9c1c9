/*
 * Defines one popup flow for the events that change a card, and three variants of it. A variant
 * passes a Kind, with its texts, screen, animations and locks, to the base constructor, and
 * overrides Change to alter the deck. The base does the rest, so a variant needs no saving or
 * analytics of its own.
 */
#pragma once

#include "cards/card_config.h"
#include "run/encounter_types.h"
#include "run/events/card_event_graphics.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

class Deck;

// An event that changes one card of the run's deck.
class DeckbuildingEventPopupGraphics : public CardEventGraphics {
    Q_OBJECT

public:
    // Plays the host's spell.
    VIEW_OPTIONAL_REF(Animator, hostAnimator)
    VIEW_REF(Animator, cardSelectedAnimator)

protected:
    struct Kind {
        // Texts are "event_<name>_title" and so on.
        const char* name;
        EventType eventType;
        const char* infoPopup;
        // Without one, the deck changes at once.
        const char* spell = nullptr;
        // Played once the spell has ended, and so used only when `spell` is set.
        const char* idle = nullptr;
        // Both locks are handed to the viewer's SetupList as they are.
        bool locksUnupgradable = false;
        bool locksCurses = false;
    };

    // The Kind is copied but the characters its pointers refer to are not. They must outlive the
    // popup, as string literals do.
    explicit DeckbuildingEventPopupGraphics(const Kind& kind) : kind_(kind) {}

    // Called for each selection, and `card` may be null.
    virtual void Preview(const Ref<Card>& card) { deckViewerGraphics->SetupLeftSlotCard(card); }
    // Gives the card to show as the result.
    virtual Ref<CardConfig> Change(Deck& deck, const Ref<Card>& card) = 0;

private:
    void Setup(CardList cards) override;
    QString ExitQuestionKey() const override { return Key("exit_popup_text"); }
    void Leave() override;
    Routine Confirm(Ref<Card> card);
    // With the name "remove", Key("speech") gives "event_remove_speech". Each name needs texts for
    // title, speech, confirm_button and exit_popup_text.
    QString Key(const char* text) const { return QString("event_%1_%2").arg(kind_.name, text); }

    Kind kind_;
    Ref<Card> selectedCard_;
};

class UpgradeCardsPopupGraphics : public DeckbuildingEventPopupGraphics {
    Q_OBJECT

public:
    UpgradeCardsPopupGraphics();
    static Task<> Open(CardList cardsToLoad, std::function<void()> closeAction) {
        return Push(Screens::UpgradeCardsPopup, cardsToLoad, closeAction);
    }

private:
    void Preview(const Ref<Card>& card) override;
    Ref<CardConfig> Change(Deck& deck, const Ref<Card>& card) override;
};

class RemoveCardPopupGraphics : public DeckbuildingEventPopupGraphics {
    Q_OBJECT

public:
    RemoveCardPopupGraphics();
    static Task<> Open(CardList cardsToLoad, std::function<void()> closeAction) {
        return Push(Screens::RemoveCardsPopup, cardsToLoad, closeAction);
    }

private:
    Ref<CardConfig> Change(Deck& deck, const Ref<Card>& card) override;
};

class DuplicateCardPopupGraphics : public DeckbuildingEventPopupGraphics {
    Q_OBJECT

public:
    DuplicateCardPopupGraphics();
    static Task<> Open(CardList cardsToLoad, std::function<void()> closeAction) {
        return Push(Screens::DuplicateCardsPopup, cardsToLoad, closeAction);
    }

private:
    Ref<CardConfig> Change(Deck& deck, const Ref<Card>& card) override;
};

}  // namespace vellmoor
