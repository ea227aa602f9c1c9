#include "core/audio/i_audio_service.h"
#include "core/game_services.h"
#include "core/tools/i_finding_tag_service.h"
#include "economy/i_energy_service.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "quests/feature_unlock_dao.h"
#include "quests/feature_unlock_popup_graphics.h"
#include "quests/i_feature_unlock_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/provide_assets.h"

namespace vellmoor {
namespace {

using enum FeatureUnlockName;

// Each feature that has a row, with 1 once it has been announced.
QString Rows(Harness& game) {
    QStringList rows;
    for (const FeatureUnlockDao& row : game.Await(GameDatabase()->GetTable<FeatureUnlockDao>())) {
        rows << QString("%1 %2").arg(EnumName(row.FeatureToUnlockName)).arg(row.UnlockAnimationWasShown);
    }
    return rows.join(", ");
}

// What a run of the witch's world 2 unlocks: the witch herself and the energy wallet.
void UnlockWitchAndEnergy(Harness& game) {
    game.Await(Get<IProgressionManager>()->UnlockCharacter(Character::Witch));
    game.Await(Get<IEnergyService>()->UnlockEnergyWallet());
}

QQuickItem* HudItem(const QString& tag) {
    return Get<IFindingTagService>()->GetObjectsWithTag(tag).at(0);
}

// From the main menu, taps on through every announcement that the campaign screen makes, and gives their names in
// the order shown, marking those shown by a figure of their own in place of the icon.
QStringList TapThroughAnnouncements(GameHarness& game) {
    QStringList shown;
    game.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    // An icon's flight and the next popup's push take less than this.
    for (double quiet = 0; quiet < 3;) {
        if (!game.CanTap("FeatureUnlockPopup/continueButton")) {
            game.Advance(0.1);
            quiet += 0.1;
            continue;
        }
        const auto popup = game.Find<FeatureUnlockPopupGraphics>("FeatureUnlockPopup");
        const bool inPerson = !popup->featureImage->isVisible() && !popup->animationHolder->childItems().isEmpty();
        shown << popup->featureNameText->Text() + (inPerson ? " in person" : "");
        // Twice, as a hasty player would: it closes once, and its icon flies once.
        const QPointF button = *game.ReachablePoint(game.Find("FeatureUnlockPopup/continueButton"));
        game.TapAt(button);
        game.TapAt(button);
        quiet = 0;
    }
    EXPECT_TRUE(game.CanTap("startAdventureButton"));
    return shown;
}

using FeatureUnlockRestart = RestartTest;

TEST_F(FeatureUnlockRestart, AnnouncementsShowOnceEachByPriorityAndNeverAgain) {
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        UnlockWitchAndEnergy(game);
        game.Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
        EXPECT_EQ(Rows(game), "ChaoticPack 0, MaelisCharacter 0");

        // The witch's priority comes first though her row comes second; the next push is not lost behind the first.
        EXPECT_EQ(TapThroughAnnouncements(game), QStringList({"Maelis the Witch in person", "Chaotic Packs"}));
        EXPECT_EQ(Rows(game), "ChaoticPack 1, MaelisCharacter 1");
        EXPECT_EQ(HudItem("HeroSelectionButton")->scale(), 1);
        EXPECT_EQ(HudItem("EnergyWallet")->scale(), 1);
    });
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        game.Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
        EXPECT_THAT(TapThroughAnnouncements(game), testing::IsEmpty());
        EXPECT_EQ(Rows(game), "ChaoticPack 1, MaelisCharacter 1");
    });
}

TEST_F(FeatureUnlockRestart, AnOldSaveHasWhatItUnlockedMarkedAsShownOnce) {
    Launch([](GameHarness& game) {
        game.Boot();
        // A new player has nothing to mark.
        EXPECT_TRUE(Get<IPersistentData>()->GetValue<bool>(FeatureUnlockFlowMigration::kDoneKey));
        EXPECT_EQ(Rows(game), "");

        // A save from before the announcements.
        UnlockWitchAndEnergy(game);
        FeatureUnlockFlowMigration::ResetMigrationState();
    });
    Launch([](GameHarness& game) {
        game.Boot();
        EXPECT_EQ(Rows(game), "ChaoticPack 1, MaelisCharacter 1");
        game.OpenMainMenu();
        game.Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
        EXPECT_THAT(TapThroughAnnouncements(game), testing::IsEmpty());

        // Done once: what unlocks later is announced as it unlocks, not marked at the next start.
        SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 1});
    });
    Launch([](GameHarness& game) {
        game.Boot();
        EXPECT_EQ(Rows(game), "ChaoticPack 1, MaelisCharacter 1");
    });
}

using FeatureUnlock = GameTest;

TEST_F(FeatureUnlock, LeavingTheScreenMidWayLeavesTheRestForTheNextVisit) {
    OpenMainMenu();
    UnlockWitchAndEnergy(*this);
    Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
    Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
    RunUntil([&] { return CanTap("FeatureUnlockPopup/continueButton"); }, "the first announcement");
    EXPECT_EQ(HudItem("HeroSelectionButton")->scale(), 0);
    // The fanfare plays over lowered music, which comes back by itself.
    const auto music = [] { return Get<IAudioService>()->GetSoundGroupProperties("BGM").Volume; };
    EXPECT_FLOAT_EQ(music(), 0.4F);
    Advance(1.6);
    EXPECT_FLOAT_EQ(music(), 1);

    // Taken away before the player could close it: it was not seen to the end, and the next one is not pushed
    // over the menu.
    Await(MainMenuGraphics::Open());
    Advance(3);
    EXPECT_FALSE(Find("FeatureUnlockPopup"));
    EXPECT_EQ(Rows(*this), "ChaoticPack 0, MaelisCharacter 0");
    EXPECT_EQ(HudItem("HeroSelectionButton")->scale(), 1);
    EXPECT_EQ(HudItem("EnergyWallet")->scale(), 1);

    EXPECT_EQ(TapThroughAnnouncements(*this), QStringList({"Maelis the Witch in person", "Chaotic Packs"}));
    EXPECT_EQ(Rows(*this), "ChaoticPack 1, MaelisCharacter 1");
}

TEST_F(FeatureUnlock, AFeatureIsScheduledOnceAndAnAnnouncedOneStaysAnnounced) {
    Boot();
    const auto service = Get<IFeatureUnlockService>();
    const auto passes = [] { return Task<bool>::Completed(true); };
    const auto fails = [] { return Task<bool>::Completed(false); };
    EXPECT_TRUE(Await(service->WillFeatureShowUnlock(Patrol)));

    Await(service->ScheduleNewFeatureIfUnlocked(GameDatabase(), Patrol, passes));
    Await(service->ScheduleFeatureToShowUnlock(Patrol));
    Await(service->AddNewFeatureAsShownIfUnlocked(GameDatabase(), PiggyBank, fails));
    Await(service->ScheduleNewFeatureIfUnlocked(GameDatabase(), Quests, fails));
    EXPECT_EQ(Rows(*this), "Patrol 0");
    EXPECT_TRUE(Await(service->WillFeatureShowUnlock(Patrol)));

    Await(service->AddNewFeatureAsShownIfUnlocked(GameDatabase(), ChaosBounty, passes));
    Await(service->ScheduleNewFeatureIfUnlocked(GameDatabase(), ChaosBounty, passes));
    EXPECT_EQ(Rows(*this), "ChaosBounty 1, Patrol 0");
    EXPECT_FALSE(Await(service->WillFeatureShowUnlock(ChaosBounty)));

    // The table's reads: a feature without a row reads as the default one.
    const auto database = GameDatabase();
    const auto pending = Await(FeatureUnlockDao::GetAllFeaturesToShowUnlock(*database));
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.front().FeatureToUnlockName, Patrol);
    EXPECT_EQ(Await(FeatureUnlockDao::GetFeatureUnlockShownData(database, ChaosBounty)).UnlockAnimationWasShown, 1);
    const FeatureUnlockDao none = Await(FeatureUnlockDao::GetFeatureUnlockShownData(database, Quests));
    EXPECT_EQ(none.FeatureToUnlockName, None);
    EXPECT_EQ(none.UnlockAnimationWasShown, 0);

    Await(FeatureUnlockDao::ClearFeatureUnlockSave(*database));
    EXPECT_EQ(Rows(*this), "");
    EXPECT_TRUE(Await(service->WillFeatureShowUnlock(ChaosBounty)));
}

// An announcement whose place is on no screen has nowhere to fly to. The quests' has, and flies there.
TEST_F(FeatureUnlock, AFeatureWithNoPlaceOnTheScreenGetsNoPopupAndStaysPending) {
    ProvideAssets("quest/feature-unlock", R"({
        "QuestsUnlockFlowConfig": {"type": "FeatureUnlockConfig", "featureName": "Quests", "priority": 10,
            "featureIcon": "ui/icons/scroll", "nameLocaleKey": "feature_unlock.quests", "hudIconTag": "QuestButton"},
        "PiggyBankUnlockFlowConfig": {"type": "FeatureUnlockConfig", "featureName": "PiggyBank", "priority": 50,
            "featureIcon": "ui/icons/piggy", "nameLocaleKey": "feature_unlock.piggy_bank", "hudIconTag": "Nowhere"}})");
    OpenMainMenu();
    Await(Get<IFeatureUnlockService>()->ScheduleFeatureToShowUnlock(PiggyBank));
    Await(Get<IFeatureUnlockService>()->ScheduleFeatureToShowUnlock(Quests));
    ExpectError("Couldn't find holder for tag Nowhere");
    EXPECT_EQ(TapThroughAnnouncements(*this), QStringList({"Quests"}));
    EXPECT_EQ(Rows(*this), "Quests 1, PiggyBank 0");
    EXPECT_EQ(HudItem("QuestButton")->scale(), 1);
}

}  // namespace
}  // namespace vellmoor
