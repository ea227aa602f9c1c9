/*
 * Checks how tutorials are remembered, opened, paged and closed, through the tutorial service or,
 * where the number of pages matters, by handing a sequence built here straight to
 * TutorialGraphics. Awaiting a call runs it to its end; a task is kept in a variable instead when
 * something must happen while it is pending, such as a tap or a change of screen. The key lookup
 * at the end is tested without the fixture.
 */
#include "../ui/flow_test.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "quests/tutorial/tutorial_graphics.h"
#include "quests/tutorial/tutorial_key_provider.h"
#include "quests/tutorial/tutorial_sequence.h"
#include "support/sent_events.h"
#include "support/tutorials.h"

namespace vellmoor {
namespace {

using enum TutorialKey;

class Tutorial : public FlowTest {
protected:
    static Ref<ITutorialService> Tutorials() { return Get<ITutorialService>(); }

    static Ref<TutorialSequence> Pages(int count) {
        const auto page = std::make_shared<TutorialPage>();
        page->illustration = "TutorialGoal";
        const auto sequence = std::make_shared<TutorialSequence>();
        // The entries all point to the same page object, so a change made to one would show in
        // each of them.
        sequence->sequence.assign(count, page);
        sequence->overrideLastPageButtonCtaLocale = true;
        sequence->lastPageButtonCtaLocale = "popup_button_ok";
        return sequence;
    }
};

TEST_F(Tutorial, RemembersWhatWasSeen) {
    // An empty list counts as seen, while a list with one unseen key, as WitchInitial is below,
    // does not.
    EXPECT_TRUE(Await(Tutorials()->HasSeen(std::vector<TutorialKey>())));
    Await(Tutorials()->SetSeen(WitchCombo));
    EXPECT_TRUE(Await(Tutorials()->HasSeen(WitchCombo)));
    EXPECT_FALSE(Await(Tutorials()->HasSeen({WitchCombo, WitchInitial})));
    Await(Tutorials()->ResetSeen(WitchCombo));
    EXPECT_FALSE(Await(Tutorials()->HasSeen(WitchCombo)));
    EXPECT_THROW(Await(Tutorials()->SetSeen(InventoryInfo)), Error);

    MarkAllTutorialsSeen();
    Await(Tutorials()->OpenTutorialIfNotSeenAndSetSeen(WitchCombo, [] { FAIL(); }));
    EXPECT_EQ(Popups(), "");
}

// The label is chosen with the first page, so only a one-page sequence shows its own.
TEST_F(Tutorial, AOnePageTutorialHasItsOwnLabelAndASecondTutorialWaitsItsTurn) {
    QString closed;
    TutorialGraphics::Open(Pages(3), [&] { closed += "first "; }, false);
    const Task<> second = TutorialGraphics::Open(Pages(1), [&] { closed += "second"; }, true, true);
    // Three steps use up the three pages: this tap leads to the second, back leads to the third,
    // and the next tap closes it, which lets the waiting tutorial open.
    Tap("nextButton");
    EXPECT_EQ(Find<Button>("nextButton")->Caption(), "Next");
    EXPECT_FALSE(CanTap("closeButton") || CanTap("outsideButton"));
    PressBack();
    EXPECT_EQ(Find<Button>("nextButton")->Caption(), "Next") << "The last of three pages";
    Tap("nextButton");
    RunUntil([this] { return CanTap("closeButton"); }, "the second tutorial");
    EXPECT_EQ(Find<Button>("nextButton")->Caption(), "OK");
    Tap("closeButton");
    Await(second);
    EXPECT_EQ(closed, "first second");
    ExpectIdle();
    EXPECT_EQ(SentEvents("tutorial_panel_closed").size(), 2);
}

TEST_F(Tutorial, NeitherAMissingSequenceNorANewScreenLeavesTheCallerWaiting) {
    ExpectError("Tutorial sequence cannot be null");
    EXPECT_FALSE(Await(Tutorials()->HasTutorialPopup(SwordsmanFury)));
    Await(Tutorials()->OpenTutorialAndWaitForItToClose(SwordsmanFury));

    const Task<> shown = Tutorials()->OpenTutorialIfNotSeenAndSetSeen(OpenChestWithKey, {}, false, true);
    Settle();
    // The key is recorded only once the tutorial is over; here the pushed screen ends it, without
    // a tap.
    EXPECT_FALSE(Await(Tutorials()->HasSeen(OpenChestWithKey)));
    flow->PushScreen("Second");
    Await(shown);
    EXPECT_TRUE(Await(Tutorials()->HasSeen(OpenChestWithKey)));
    ExpectIdle();
}

// Asked for while the screens change, a tutorial looks again every tenth of a second: it comes up on the first look
// after the change, not on the frames right after it.
TEST_F(Tutorial, ATutorialAskedForDuringAChangeOfScreenLooksAgainEveryTenthOfASecond) {
    flow->PushScreen("Second");
    // Were the change already over, the tutorial could open at once and the frame count would
    // prove nothing.
    ASSERT_TRUE(flow->IsInTransition());
    const Task<> shown = Tutorials()->OpenTutorial(WitchCombo, {}, true);
    RunUntil([&] { return !flow->IsInTransition(); }, "the new screen");
    int frames = 0;
    // The bound of 60 ends the loop if the popup never opens; the count then fails the limit of 7.
    while (!flow->IsPopupOpen(Screens::TutorialBase) && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_GT(frames, 2);
    EXPECT_LE(frames, 7) << "A tenth of a second at most";
    Await(shown);
}

TEST_F(Tutorial, EveryShippedTutorialCanBePagedThrough) {
    InstallDownloads();
    int count = 0;
    for (const TutorialKey key : EnumValues<TutorialKey>()) {
        if (!Await(Tutorials()->HasTutorialPopup(key))) continue;
        ++count;
        Await(Tutorials()->OpenTutorial(key));
        while (flow->IsPopupOpen(Screens::TutorialBase)) PressBack();
    }
    // Keys without a popup are skipped above, so without this floor the test would pass having
    // opened nothing.
    EXPECT_GE(count, 15);
}

TEST(TutorialKeys, BelongToTheFirstBattlesOfEachHero) {
    using namespace TutorialKeyProvider;
    EXPECT_EQ(GetForStartOfCombat(Character::Swordsman, 1, 1), SwordsmanEnemyIntention);
    EXPECT_EQ(GetForStartOfCombat(Character::Swordsman, 1, 2), None);
    EXPECT_EQ(GetForStartOfCombat(Character::Witch, 1, 0), WitchInitial);
    EXPECT_EQ(GetForStartOfCombat(Character::Witch, 2, 0), None);
    // The index counts from zero: 2 asks for the third help.
    EXPECT_EQ(GetForCombatHelpButton(Character::Swordsman, 2), SwordsmanHelp3);
    EXPECT_EQ(GetForCombatHelpButton(Character::Witch, 2), None);
}

}  // namespace
}  // namespace vellmoor
