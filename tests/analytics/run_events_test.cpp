#include "combat/engine/i_combat_initializer.h"
#include "run/i_progression_manager.h"
#include "run/popups/popup_continue_graphics.h"
#include "support/battle_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// Every card is a blow that fells the frail enemy of each fight.
const QStringList kStrikes(8, R"(["@cards/steps/hit"])");
constexpr auto kFrail = R"({"StartingHP": 6})";

class RunEvents : public BattleTest {
protected:
    void Begin() { Start({.deck = kStrikes, .enemies = {kFrail}}); }

    void CloseThePopups() {
        while (Get<IScreenFlowController>()->GetPopupCount() > 0) Await(Get<IScreenFlowController>()->PopTopPopup());
    }

    void WinTheBattle() {
        RunUntil(CanAct, "the player's turn");
        Play(0);
        ASSERT_TRUE(IsOver());
    }

    void GoOnToTheNextBattle() {
        CloseThePopups();
        Await(Get<IProgressionManager>()->SetCurrentEncounterVariationIndex(0));
        Get<ICombatInitializer>()->NextCombat(Await(Get<IProgressionManager>()->GetCurrentEncounterConfig()));
    }

    void StartAnotherRun() {
        CloseThePopups();
        Await(Get<ICombatInitializer>()->RetryCombat());
        RunUntil(CanAct, "the new run's first turn");
    }

    void ExpectSent(const std::vector<std::pair<QString, QStringList>>& table) {
        for (const auto& [event, sendings] : table) EXPECT_EQ(SentEvents(event), sendings) << event.toStdString();
    }
};

// Every battle reports its start; the first three battles of world 1 report their one-time events once per save, so
// the first battle of the next run does not.
TEST_F(RunEvents, EachBattleReportsItsStartAndTheFirstThreeOfTheWorldOnce) {
    Begin();
    WinTheBattle();
    GoOnToTheNextBattle();
    WinTheBattle();
    GoOnToTheNextBattle();
    RunUntil(CanAct, "the third battle");
    StartAnotherRun();
    Advance(1);

    const auto started = [](const QString& run, const QString& battle) {
        return QString(
                   "character_hp=50, app_reset_count=0, world=01, run_id=%1, combat_mode=0, battle_id=%2, "
                   "encounter_id=01")
            .arg(run, battle);
    };
    ExpectSent(
        {{"battle_started", {started("001", "01"), started("001", "02"), started("001", "03"), started("002", "01")}},
         {"first_battle", {""}},
         {"second_battle", {""}},
         {"third_battle", {""}}});
}

// The first run is declined at the offer to go on with it; the second is given up, and so are the third and the
// fourth; the fifth wins world 1, a record at every battle since no run had gone further, and beats the world for the
// first time. The first, second and fifth ends are milestones.
TEST_F(RunEvents, ARunReportsTheOfferToGoOnItsRecordsAndItsMilestones) {
    Begin();
    // Offered over the battle, which a player never sees behind it: once declined, that battle's last looks at its
    // run find the run gone.
    IgnoreErrors("Trying to access 'Current Run' context, but there's no ongoing run");
    Await(PopupContinueGraphics::Open());
    RunUntil([this] { return CanTap("abandonButton"); }, "the offer to go on with the run");
    Tap("abandonButton");
    Tap("question/confirmationButton");
    RunUntil([] { return !SentEvents("first_run_ended").isEmpty(); }, "the declined run's end");

    StartAnotherRun();
    for (int run = 2; run <= 4; ++run) {
        Await(Get<ICombatInitializer>()->GiveRunUp());
        Advance(1);
        StartAnotherRun();
    }
    WinTheBattle();
    GoOnToTheNextBattle();
    WinTheBattle();
    GoOnToTheNextBattle();
    WinTheBattle();
    RunUntil([] { return !SentEvents("fifth_run_ended").isEmpty(); }, "the fifth run's end");
    Advance(1);

    const auto record = [](const QString& battle, const QString& tries) {
        return QString(
                   "combat_mode=0, world=01, run_id=005, battle_id=%1, encounter_id=01, battle_tries_to_beat=%2, "
                   "encounter_tries_to_beat=%2, emblem_count=0, attack_emblem_info=none, "
                   "defense_emblem_info=none, hp_emblem_info=none")
            .arg(battle, tries);
    };
    ExpectSent({{"run_continue_offered", {"world=01, combat_mode=0, run_id=001"}},
                {"first_run_ended", {""}},
                {"second_run_ended", {""}},
                {"fifth_run_ended", {""}},
                {"world_record", {record("01", "05"), record("02", "01"), record("03", "01")}},
                {"first_world_beaten", {""}}});
}

}  // namespace
}  // namespace vellmoor
