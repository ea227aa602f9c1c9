/*
 * Events that only say that something was opened or clicked are aliases of NamedEvent. Types whose
 * name is fixed but whose parameters are not derive from it, and types whose name depends on a
 * field derive from AnalyticsEvent and override Name(). Those with fields get them from the
 * constructor and turn them into a name or parameters only when the event is sent.
 */
#pragma once

#include "analytics/analytics_event.h"
#include "core/constants/character.h"
#include "run/encounter_types.h"

// That the player reached a screen or a panel, and the few choices made there.
namespace vellmoor {

// A declaration is enough here, as the header only stores a Ref; the full type is needed where
// AnalyticsCardId is called.
struct CardConfig;

using AnalyticsEventStartScreenOpened = NamedEvent<"start_screen_opened">;
using AnalyticsEventRegionSelectOpened = NamedEvent<"region_select_opened">;
using AnalyticsEventHeroSelectOpened = NamedEvent<"hero_select_opened">;
using AnalyticsEventDeckviewerOpened = NamedEvent<"deckviewer_opened">;
using AnalyticsEventCombatPauseOpened = NamedEvent<"pause_opened">;
using AnalyticsEventMergeScreenOpened = NamedEvent<"merge_opened">;
using AnalyticsEventStoreOpened = NamedEvent<"store_opened">;
using AnalyticsEventBountyBoardOpened = NamedEvent<"bounty_board_opened">;
using AnalyticsEventOptionsOpened = NamedEvent<"options_opened">;
using AnalyticsEventRepairFilesRequested = NamedEvent<"repair_files_clicked">;
using AnalyticsEventInboxOpened = NamedEvent<"inbox_opened">;
using AnalyticsEventSurveyOffered = NamedEvent<"survey_offered">;
using AnalyticsEventSurveyOpened = NamedEvent<"survey_opened">;
using AnalyticsEventSurveyClosed = NamedEvent<"survey_closed">;
using AnalyticsEventWelcomeMessage = NamedEvent<"welcome_message">;
using AnalyticsEventWelcomeGift = NamedEvent<"welcome_gift">;

// The event names are chosen by comparing with Open, so any other value counts as closing.
enum class OpenClose { Open, Close };

struct AnalyticsEventLanguageChanged : NamedEvent<"language_changed"> {
    // The previous language comes first, whereas AnalyticsEventCharacterChanged takes the current
    // character first. Both arguments have the same type, so a swap still compiles.
    AnalyticsEventLanguageChanged(QString previous, QString current) : previousLang(previous), newLang(current) {}
    Task<AnalyticsParameters> GenerateParams() override;

    QString previousLang;
    QString newLang;
};

struct AnalyticsEventTutorialPanelOpenClose : AnalyticsEvent {
    explicit AnalyticsEventTutorialPanelOpenClose(OpenClose openClose) : openClose(openClose) {}
    QString Name() const override;
    Task<AnalyticsParameters> GenerateParams() override;

    OpenClose openClose;
};

// This and the next are for the run events that upgrade, remove or duplicate a card; any other type is an Error.
struct AnalyticsEventOpenCloseEvent : AnalyticsEvent {
    AnalyticsEventOpenCloseEvent(EventType type, OpenClose openClose) : eventType(type), openClose(openClose) {}
    // GenerateParams is not overridden, so the event carries no parameters.
    QString Name() const override;

    EventType eventType;
    OpenClose openClose;
};

struct AnalyticsEventCardConfirmedInEvent : AnalyticsEvent {
    AnalyticsEventCardConfirmedInEvent(EventType type, Ref<const CardConfig> card)
        : eventType(type), cardConfig(card) {}
    QString Name() const override;
    Task<AnalyticsParameters> GenerateParams() override;

    EventType eventType;
    // Held by the event because the card's id is read only when the event is sent.
    Ref<const CardConfig> cardConfig;
};

// Only the characters are stored; the worlds they reached are looked up on sending.
struct AnalyticsEventCharacterChanged : NamedEvent<"character_changed"> {
    AnalyticsEventCharacterChanged(Character current, Character last)
        : currentCharacter(current), lastCharacter(last) {}
    Task<AnalyticsParameters> GenerateParams() override;

    Character currentCharacter;
    Character lastCharacter;
};

}  // namespace vellmoor
