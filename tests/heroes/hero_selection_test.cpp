/*
 * Drives the hero selection screen through its own buttons and checks what the player sees, which
 * hero ends up stored and how many change events go out. The fixture opens the screen from the
 * campaign, taps a hero's cell, and reads the stored hero back once the campaign takes taps again.
 * The cases cover heroes who are locked or unrevealed, one who is unlocked, and one whose download
 * fails.
 */
#include "core/game_services.h"
#include "heroes/selection/hero_select_main_graphics.h"
#include "platform/services/outside_services.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "support/test_store.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

class HeroSelection : public GameTest {
protected:
    void OpenScreen(bool withWitch) {
        OpenCampaign();
        // The unlock has to finish before the screen opens, since the cells are expected to show
        // it at once.
        if (withWitch) Await(Get<IProgressionManager>()->UnlockCharacter(Character::Witch));
        Tap("heroButton");
        RunUntil([this] { return CanTap("confirmHero"); });
    }
    void Choose(const QString& hero) {
        Tap("cell" + hero);
        Advance(1);
    }
    QString Name() { return Find<Label>("heroName")->Text(); }
    long Pips() { return std::ranges::count_if(FindAll<DifficultyCounterToggle>(), &DifficultyCounterToggle::IsOn); }
    Character SelectedOnceBack() {
        // Leaving the screen takes frames, so the stored hero is read only when the campaign can
        // be tapped.
        RunUntil([this] { return CanTap("startAdventureButton"); });
        return Get<IProgressionManager>()->GetSelectedCharacter();
    }
};

TEST_F(HeroSelection, LockedAndUnrevealedHeroesCanBeSeenButNotChosen) {
    OpenScreen(false);
    Choose("Witch");
    EXPECT_EQ(Name(), "Maelis");
    EXPECT_EQ(Pips(), 3);
    EXPECT_TRUE(Find("unlockCondition") && Find("cellWitch/padlock"));
    EXPECT_FALSE(Find("stats") || CanTap("confirmHero") || CanTap("deckButton"));

    Tap("cellSwordsman");
    Choose("ComingSoon");
    EXPECT_EQ(Name(), "???");
    EXPECT_EQ(Pips(), 0);
    EXPECT_FALSE(Find("stats") || CanTap("confirmHero"));
    Back();
    EXPECT_EQ(SelectedOnceBack(), Character::Swordsman);
}

TEST_F(HeroSelection, TheWitchIsUnlockedDownloadedAndChosen) {
    OpenScreen(true);
    EXPECT_FALSE(Find("cellWitch/padlock"));
    EXPECT_FALSE(Await(Get<IProgressionManager>()->HasCharacterVisualToUnlock(Character::Witch)));
    Choose("Witch");
    Tap("deckButton");
    Advance(1);
    EXPECT_EQ(Get<IScreenFlowController>()->GetTopPopupName(), Screens::DrawPileViewerPopup);
    Back();
    Tap("confirmHero");
    // Back follows the confirmation at once, yet the choice must still be stored and reported a
    // single time.
    Back();
    EXPECT_EQ(SelectedOnceBack(), Character::Witch);
    EXPECT_EQ(SentEvents("character_changed").size(), 1);
}

TEST_F(HeroSelection, AWitchWhoCannotBeDownloadedLeavesTheScreenUsable) {
    IgnoreErrors("SignIn is offline|A network error has occurred|Failed to initialize authentication service");
    IgnoreErrors(kStoreCannotStart);
    IgnoreErrors(kServerTimeUnanswered);
    // The network goes down before the screen opens, so the Witch is unlocked but her download
    // fails.
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    OpenScreen(true);
    Choose("Witch");
    EXPECT_EQ(Get<IScreenFlowController>()->GetPopupCount(), 1);
    Back();
    Advance(1);
    EXPECT_EQ(Name(), "Tobren");
    EXPECT_FALSE(CanTap("confirmHero"));
    Choose("Swordsman");
    Tap("confirmHero");
    EXPECT_EQ(SelectedOnceBack(), Character::Swordsman);
    // The Swordsman was already the selected hero, so confirming him counts as no change.
    EXPECT_TRUE(SentEvents("character_changed").isEmpty());
}

}  // namespace
}  // namespace vellmoor
