/*
 * Works the testers' challenge panel inside the running game, from the tools list to the claimed
 * reward. Rows are found by object name, hero and challenge id joined as in "Witch_2-3", and what
 * their labels say is compared with the database, the open popups and the coin balance. Statuses
 * are stored before the panel is opened, because the rows read them while they are set up.
 */
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "heroes/i_hero_content_service.h"
#include "modes/chaos_challenge/chaos_challenge_dao.h"
#include "modes/i_chaos_challenge_service.h"
#include "qa/panels/chaos_challenge_test_panel_graphics.h"
#include "qa/tools_panel/qa_tools.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

class QaChallengePanel : public GameTest {
protected:
    // Opens the panel from the testers' tools and waits until every row has read its status.
    ChaosChallengeTestPanelGraphics& Open() {
        const auto& tools = QaTools::Tools();
        const auto tool = std::ranges::find(tools, QString("qa.challenges.title"), &QaTools::Tool::name);
        // The entry is found by its title key, so its place in the list may change; without this
        // check a missing one would dereference the end iterator.
        if (tool == tools.end()) throw Error("The testers' tools do not list the challenges");
        tool->open();
        RunUntil([&] { return Find("ChaosChallengeTestPanelGraphics"); }, "the panel");
        auto& panel = *Find<ChaosChallengeTestPanelGraphics>("ChaosChallengeTestPanelGraphics");
        RunUntil(
            [&] {
                // all_of holds for an empty range, so without the first condition the wait could
                // end before any row exists.
                return !panel.Entries().empty() &&
                       std::ranges::all_of(panel.Entries(), &ChaosChallengeTestEntryGraphics::IsSetUp);
            },
            "the rows");
        return panel;
    }

    QString Status(const QString& row) const {
        const auto* label = Find<Label>(row + "/status");
        // A row is also not found while the panel is hidden behind a popup, so callers must have
        // the panel showing or test Find first.
        if (!label) throw Error("No row " + row + " in sight");
        return label->Text();
    }

    // Reads the database rather than the panel, so a label and the record behind it can be checked
    // apart.
    ChallengeStatus Stored(const QString& id, Character hero) {
        return Await(ChaosChallengeDao::GetChallenge(id, hero, GameDatabase())).CharacterStatus;
    }

    // Scrolls the row into sight, as a tester would, and presses its button.
    void TapRow(ChaosChallengeTestPanelGraphics& panel, const QString& row, const QString& button) {
        panel.holder->ScrollTo(Find(row));
        // Gives the scrolled list a frame to settle, so that the tap lands on the row's new place.
        Step();
        Tap(row + "/" + button);
    }
};

// Every challenge once for each playable hero, whether it is open to them or not, the first hero's first.
TEST_F(QaChallengePanel, ListsEveryChallengeForEveryHero) {
    OpenMainMenu();
    const ChaosChallengeConfig& config = Get<IChaosChallengeService>()->ChaosChallengeConfig();
    const std::vector<Character>& heroes = Get<IHeroContentService>()->GetAllValidCharacters();
    // The order matters as well as the members: the index arithmetic below relies on two heroes
    // with 15 challenges each.
    ASSERT_THAT(heroes, ElementsAre(Character::Swordsman, Character::Witch));
    ASSERT_EQ(config.ChaosChallengeEntries.size(), 15);
    Await(GameDatabase()->InsertData(
        ChaosChallengeDao{ChaosChallengeDao::DaoId("2-3", Character::Witch), ChallengeStatus::Claimed}));

    const ChaosChallengeTestPanelGraphics& panel = Open();
    ASSERT_EQ(panel.Entries().size(), 30);
    for (size_t index = 0; index < panel.Entries().size(); ++index) {
        const auto& row = *panel.Entries()[index];
        // Index 17, for example, is the second hero (17 / 15 = 1) and the third challenge (17 % 15
        // = 2).
        EXPECT_EQ(row.Hero(), heroes[index / 15]) << index;
        EXPECT_EQ(row.nameLabel->Text(), config.ChaosChallengeEntries[index % 15].Id) << index;
    }
    EXPECT_EQ(Status("Swordsman_2-3"), "Waiting") << "Each hero has a status of their own";
    EXPECT_EQ(Status("Witch_2-3"), "Claimed");
    EXPECT_EQ(Find<Label>("Witch_2-3/hero")->Text(), "Witch");

    // Info opens the challenge's popup, which the panel makes way for until it is closed.
    Tap("Swordsman_1-1/info");
    const auto flow = Get<IScreenFlowController>();
    RunUntil([&] { return flow->IsPopupOpen(Screens::ChaosChallengeInfoPopup) && !Find("Swordsman_1-1"); }, "the info");
    Tap("closeButton");
    // CanTap asks for more than Find does: the row must be back and reachable by the pointer.
    RunUntil([&] { return !flow->IsPopupOpen(Screens::ChaosChallengeInfoPopup) && CanTap("Swordsman_1-1/info"); },
             "the panel again");

    // With the popup gone, the same name now reaches the panel's own close button.
    Tap("closeButton");
    Step();
    EXPECT_FALSE(Find("ChaosChallengeTestPanelGraphics"));
}

// A row claims only for the hero selected in the game, and only a won challenge; its label follows the claim once the
// rewards have been collected.
TEST_F(QaChallengePanel, ARowClaimsForTheSelectedHeroAlone) {
    OpenMainMenu();
    ASSERT_EQ(Get<IProgressionManager>()->GetSelectedCharacter(), Character::Swordsman);
    Await(Get<IChaosChallengeService>()->TryToCompleteChallenge("1-1"));
    // The service call above completes the challenge for the selected hero, so the Witch's win is
    // written straight to the database.
    Await(GameDatabase()->InsertData(
        ChaosChallengeDao{ChaosChallengeDao::DaoId("1-1", Character::Witch), ChallengeStatus::Completed}));
    const double coins = Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
    ChaosChallengeTestPanelGraphics& panel = Open();
    EXPECT_EQ(Status("Swordsman_1-1"), "Completed");
    EXPECT_EQ(Status("Witch_1-1"), "Completed");

    // Each tap breaks one condition: the Witch has won 1-1 but is not selected, and the Swordsman
    // is selected but has not won 1-2.
    TapRow(panel, "Witch_1-1", "claim");
    TapRow(panel, "Swordsman_1-2", "claim");
    // A refused claim gives no event to wait for, so a wrong one gets a second in which to show
    // itself.
    Advance(1);
    const auto flow = Get<IScreenFlowController>();
    EXPECT_FALSE(flow->IsPopupOpen(Screens::GenericRewardsPopup));
    EXPECT_EQ(Stored("1-1", Character::Swordsman), ChallengeStatus::Completed) << "Another hero's row claimed";
    EXPECT_EQ(Stored("1-1", Character::Witch), ChallengeStatus::Completed);
    EXPECT_EQ(Status("Witch_1-1"), "Completed");
    EXPECT_EQ(Status("Swordsman_1-2"), "Waiting");

    TapRow(panel, "Swordsman_1-1", "claim");
    RunUntil([&] { return CanTap("collectRewards"); }, "the rewards, over the panel");
    EXPECT_FALSE(panel.isVisible()) << "The panel makes way for the rewards";
    // The hidden panel's rows are out of reach for Status, so the row is taken from the panel's
    // own list.
    const auto row = std::ranges::find(panel.Entries(), QString("Swordsman_1-1"), &QObject::objectName);
    ASSERT_NE(row, panel.Entries().end());
    EXPECT_EQ((*row)->stateLabel->Text(), "Completed") << "Read before the claim had ended";
    Tap("collectRewards");
    // Find comes first because Status throws until the row is in sight again.
    RunUntil([&] { return Find("Swordsman_1-1") && Status("Swordsman_1-1") == "Claimed"; }, "the label to follow");
    EXPECT_EQ(Stored("1-1", Character::Swordsman), ChallengeStatus::Claimed);
    // The exact sum also shows that the reward was paid once and that the two refused taps paid
    // nothing.
    EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency), coins + 200);
    EXPECT_EQ(Status("Witch_1-1"), "Completed");
}

}  // namespace
}  // namespace vellmoor
