/*
 * Sends analytics events built from the state of the game and compares the text of their
 * parameters. The first test stays in the menus, where there is no run to report. The second makes
 * a run look active by writing to its progression, then checks how run, battle and card numbers
 * are written.
 */
#include "analytics/screen_events.h"

#include "analytics/action_events.h"
#include "cards/card_config.h"
#include "core/game_services.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

using ScreenEvents = GameTest;

TEST_F(ScreenEvents, InTheMenusReportTheScreenAndTheChoice) {
    Boot();
    Await(SendAnalytics<AnalyticsEventTutorialPanelOpenClose>(OpenClose::Close));
    const QString screen = Get<IScreenFlowController>()->GetCurrentScreenName();
    // Outside a run, run_id carries the name of the current screen instead, or null if there is
    // none, and battle_id is null.
    EXPECT_THAT(SentEvents("tutorial_panel_closed"),
                ElementsAre("run_id=" + (screen.isNull() ? "null" : screen) + ", battle_id=null"));

    Await(SendAnalytics<AnalyticsEventLanguageChanged>("en", "es"));
    // The codes go in as small letters and are reported in capitals.
    EXPECT_THAT(SentEvents("language_changed"), ElementsAre("language=ES, last_language=EN"));

    // Gives the Swordsman world 3 as his record. The Witch has none and is reported with world 1.
    Await(Get<IProgressionManager>()->UpdateRunHighscore(Character::Swordsman, {3, 0}));
    Await(SendAnalytics<AnalyticsEventCharacterChanged>(Character::Witch, Character::Swordsman));
    EXPECT_THAT(
        SentEvents("character_changed"),
        ElementsAre("current_character=Witch, current_world=1, last_character=Swordsman, last_character_world=3"));
}

TEST_F(ScreenEvents, InARunReportTheRunAndTheCard) {
    Boot();
    // A reference, so the changes below reach the progression that the events read.
    ProgressionDao& run = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard);
    run.StartedRuns = 12;
    run.IsRunActive = run.IsRunTrulyActive = true;
    const auto card = std::make_shared<CardConfig>();
    card->CardId = 7;

    Await(SendAnalytics<AnalyticsEventCardConfirmedInEvent>(EventType::DuplicateCard, card));
    // Run and card numbers are filled up to three digits, 12 to 012 and 7 to 007, but battle
    // numbers to two.
    EXPECT_THAT(SentEvents("card_copied"), ElementsAre("run_id=012, card_id=007"));
    Await(SendAnalytics<AnalyticsEventEndTurn>());
    EXPECT_THAT(SentEvents("end_turn"), ElementsAre("run_id=012, battle_id=01"));
    // A camp has no open or close event, so sending one throws.
    EXPECT_THROW(Await(SendAnalytics<AnalyticsEventOpenCloseEvent>(EventType::Camp, OpenClose::Open)), Error);
}

}  // namespace
}  // namespace vellmoor
