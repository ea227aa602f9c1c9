/*
 * Works out the names and parameters of the screen events at the moment they are sent.
 * AnalyticsEvent::Send asks for the name first and then the parameters, which are read from the
 * run progression, the current screen or the event's own fields. The two deck-building events
 * share NamesOf, so their names and their accepted types stay in step.
 */
#include "analytics/screen_events.h"

#include "analytics/action_events.h"
#include "cards/card_config.h"
#include "core/game_services.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

struct DeckbuildingNames {
    QString panel;
    QString confirmed;
};

// For UpgradeCard the panel events become "upgrade_card_opened" and "upgrade_card_closed", and a
// confirmed card is "card_upgraded". Since Name() calls this, any other type throws when the event
// is sent, not when it is built.
DeckbuildingNames NamesOf(EventType type) {
    if (type == EventType::UpgradeCard) return {"upgrade_card", "card_upgraded"};
    if (type == EventType::RemoveCard) return {"remove_card", "card_removed"};
    if (type == EventType::DuplicateCard) return {"copy_card", "card_copied"};
    throw Error(EnumName(type) + " is no deck-building event");
}

}  // namespace

Task<AnalyticsParameters> AnalyticsEventLanguageChanged::GenerateParams() {
    co_return {{"language", newLang.toUpper()}, {"last_language", previousLang.toUpper()}};
}

QString AnalyticsEventTutorialPanelOpenClose::Name() const {
    return openClose == OpenClose::Open ? "tutorial_panel_open" : "tutorial_panel_closed";
}

Task<AnalyticsParameters> AnalyticsEventTutorialPanelOpenClose::GenerateParams() {
    // Panels also show in the menus, where asking for the current run would be an error.
    const auto progression = Get<IProgressionManager>();
    if (progression->HasStandardRunActive()) {
        co_return RunAndBattleParams(progression->GetRunProgression(progression->GetCurrentCombatMode()));
    }
    // Without a standard run, run_id carries the name of the current screen and battle_id the text
    // "null".
    co_return {{"run_id", Get<IScreenFlowController>()->GetCurrentScreenName()}, {"battle_id", "null"}};
}

QString AnalyticsEventOpenCloseEvent::Name() const {
    return NamesOf(eventType).panel + (openClose == OpenClose::Open ? "_opened" : "_closed");
}

QString AnalyticsEventCardConfirmedInEvent::Name() const {
    return NamesOf(eventType).confirmed;
}

Task<AnalyticsParameters> AnalyticsEventCardConfirmedInEvent::GenerateParams() {
    co_return {{"run_id", Get<IProgressionManager>()->GetCurrentRunProgression().AnalyticsRunId()},
               {"card_id", cardConfig->AnalyticsCardId()}};
}

Task<AnalyticsParameters> AnalyticsEventCharacterChanged::GenerateParams() {
    // The two lookups run one after the other, and each character's world comes from its own
    // progression.
    const auto current = co_await Get<IProgressionManager>()->GetCharacterRunProgression(currentCharacter);
    const auto last = co_await Get<IProgressionManager>()->GetCharacterRunProgression(lastCharacter);
    co_return {{"current_character", EnumName(currentCharacter)},
               {"current_world", current.HighestWorldReached},
               {"last_character", EnumName(lastCharacter)},
               {"last_character_world", last.HighestWorldReached}};
}

}  // namespace vellmoor
