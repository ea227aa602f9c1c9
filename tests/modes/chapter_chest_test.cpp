#include "core/game_services.h"
#include "economy/i_credits.h"
#include "modes/chapter_chest/chapter_chest_service.h"
#include "modes/chapter_chest/chapter_chest_tables.h"
#include "modes/chapter_chest/chapter_chest_track_graphics.h"
#include "platform/records/json.h"
#include "platform/text/label.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/kill_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// Chest k of a hero is reached from world k + 1 on and pays 100 k coins.
ChapterChestData Chest(Character hero, int number) {
    return {.Id = EnumName(hero).toLower() + '-' + QString::number(number),
            .Character = hero,
            .UnlockRule = {.WorldIndex = number, .BattleIndex = 0},
            .Rewards = {{.Id = GenericRewardType::SC, .Amount = 100 * number}}};
}

ChapterChestRemoteConfig Tracks(int swordsmanChests = 5, int witchChests = 4) {
    ChapterChestRemoteConfig config;
    for (int number = 1; number <= swordsmanChests; ++number)
        config.ChapterChestProgression.push_back(Chest(Character::Swordsman, number));
    for (int number = 1; number <= witchChests; ++number)
        config.ChapterChestProgression.push_back(Chest(Character::Witch, number));
    return config;
}

void ConfigureTracks() {
    SetRemoteValue(ChapterChestRemoteConfig::kRemoteKey, JsonText(ToJson(Tracks())));
}

int Coins() {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
}

void SetSwordsman(Harness& game, int world) {
    game.Await(Get<IProgressionManager>()->UpdateRunHighscore(Character::Swordsman,
                                                              {.ReachedWorld = world, .ViewedWorld = world}));
}

ChapterChestGraphics& ChestView(Harness& game, const QString& place) {
    return *game.Find<ChapterChestGraphics>("chapterChest" + place);
}

QString Shown(Harness& game, const QString& place) {
    const ChapterChestGraphics& chest = ChestView(game, place);
    return chest.ChestData().Id + ':' + EnumName(chest.CurrentState());
}

bool IsRewardsPopupOpen() {
    return Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericRewardsPopup);
}

void CollectRewards(Harness& game) {
    game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the chest's rewards");
    game.Tap("collectRewards");
    game.RunUntil([] { return !IsRewardsPopupOpen(); }, "the rewards to be collected");
}

void AwaitShown(Harness& game, const QString& place, const QString& shown) {
    game.RunUntil([&] { return Shown(game, place) == shown; }, place + " to show " + shown);
    game.Advance(0.2);
}

void AwaitSent(Harness& game, const QString& event, int times) {
    game.RunUntil([&] { return SentEvents(event).size() >= times; }, event);
    EXPECT_EQ(SentEvents(event).size(), times);
}

// The track is set up and still, with no slide under way.
void AwaitTrack(Harness& game) {
    game.RunUntil(
        [&] {
            const auto tracks = game.FindAll<ChapterChestTrackGraphics>();
            return !tracks.empty() && !tracks.front()->IsUpdating() &&
                   !ChestView(game, "Left").ChestData().Id.isEmpty();
        },
        "the chest track");
    game.Advance(0.2);
}

class ChapterChests : public GameTest {
protected:
    void SetUp() override { ConfigureTracks(); }

    void OpenCampaignAt(int world) {
        Boot();
        SetSwordsman(*this, world);
        OpenCampaign();
        AwaitTrack(*this);
    }
};

// The first two chests are reached: only the first is ready, the second waits for it. A double tap opens it once,
// its rewards popup pays once, and the track sets up again without a slide; the second, claimed the same way, makes
// the window start one chest further on.
TEST_F(ChapterChests, AReachedChestOpensOnceByTapAndTheWindowSlidesOn) {
    OpenCampaignAt(3);
    EXPECT_EQ(Shown(*this, "Left"), "swordsman-1:Claimable");
    EXPECT_EQ(Shown(*this, "Middle"), "swordsman-2:Locked");
    EXPECT_EQ(Shown(*this, "Right"), "swordsman-3:Locked");
    EXPECT_EQ(Shown(*this, "Future"), "swordsman-4:Locked");
    // A record at the first battle of world 3 reads as the last battle of world 2.
    const int world2Battles = Await(Get<IProgressionManager>()->GetWorldCombatStagesCount(1, CombatModeType::Standard));
    EXPECT_EQ(Find<Label>("chapterChestRecordWorld")->Text(), "2");
    EXPECT_EQ(Find<Label>("chapterChestRecordBattle")->Text(), QString("-%1").arg(world2Battles));
    EXPECT_EQ(ChestView(*this, "Left").unlockByBattleText->Text(), "-0");
    // The campaign screen reports the three reached chests as it opens, the third being reached at world 3.
    AwaitSent(*this, "chapter_chest_unlocked", 1);
    EXPECT_EQ(LastSent("chapter_chest_unlocked")["chest_id"].toString(), "swordsman-3");
    EXPECT_EQ(LastSent("chapter_chest_unlocked")["chest_number"].toInt(), 3);
    EXPECT_EQ(LastSent("chapter_chest_unlocked")["cmltv_chchests_unlocks"].toInt(), 3);

    const int coins = Coins();
    const QPointF chest = ChestView(*this, "Left").mapToScene(QPointF(ChestView(*this, "Left").width() / 2, 20));
    Tap("chapterChestLeft");
    TapAt(chest);
    EXPECT_TRUE(Get<ITouchBlockerService>()->IsBlocked()) << "Touch waits for the opening";
    AwaitSent(*this, "chapter_chest_claimed", 1);
    EXPECT_TRUE(IsRewardsPopupOpen()) << "Told while the rewards are on show";
    CollectRewards(*this);
    AwaitShown(*this, "Middle", "swordsman-2:Claimable");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Shown(*this, "Left"), "swordsman-1:Claimed");
    AwaitSent(*this, "chapter_chest_claimed", 1);
    EXPECT_EQ(LastSent("chapter_chest_claimed")["cmltv_chchests_claimed"].toInt(), 1);

    Tap("chapterChestMiddle");
    CollectRewards(*this);
    AwaitShown(*this, "Left", "swordsman-2:Claimed");
    EXPECT_EQ(Coins(), coins + 100 + 200);
    EXPECT_EQ(Shown(*this, "Middle"), "swordsman-3:Claimable");
    EXPECT_EQ(Shown(*this, "Future"), "swordsman-5:Locked");
    AwaitSent(*this, "chapter_chest_claimed", 2);
    EXPECT_EQ(LastSent("chapter_chest_claimed")["cmltv_chchests_claimed"].toInt(), 2);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());

    // A tap on a claimed chest does nothing.
    Tap("chapterChestLeft");
    Advance(1);
    EXPECT_FALSE(IsRewardsPopupOpen());
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(SentEvents("chapter_chest_claimed").size(), 2);
}

// A locked chest shows what it holds when tapped, and pays nothing.
TEST_F(ChapterChests, ALockedChestShowsItsContents) {
    OpenCampaignAt(1);
    EXPECT_EQ(Shown(*this, "Right"), "swordsman-3:Locked");
    const int coins = Coins();
    auto* contents = ChestView(*this, "Right").tooltip;
    EXPECT_FALSE(contents->isVisible());
    Tap("chapterChestRight");
    Advance(0.2);
    EXPECT_TRUE(contents->isVisible());
    ASSERT_EQ(contents->rewardSpawner->Items().size(), 1);
    EXPECT_EQ(contents->rewardSpawner->Items().front()->quantityText->Text(), "x300");
    // It goes at the next touch.
    TapAt(QPointF(270, 300));
    Advance(0.2);
    EXPECT_FALSE(contents->isVisible());
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(SentEvents("chapter_chest_claimed"), testing::IsEmpty());
}

// The back key while the chest opens: the player stays, the claim pays once and touch is free afterwards.
TEST_F(ChapterChests, ABackPressDuringTheOpeningPaysOnce) {
    OpenCampaignAt(2);
    const int coins = Coins();
    Tap("chapterChestLeft");
    Back();
    Tap("denyButton");
    CollectRewards(*this);
    AwaitShown(*this, "Left", "swordsman-1:Claimed");
    EXPECT_EQ(Coins(), coins + 100);
    AwaitSent(*this, "chapter_chest_claimed", 1);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_EQ(Await(Get<IChapterChestService>()->GetNumberOfClaimedChests(Character::Swordsman)), 1);
}

// A remote list that puts a new chest ahead of a claimed one makes the new one current, so that it can be claimed;
// with every chest claimed the last stays current and the count is the track's length.
TEST_F(ChapterChests, TheCurrentChestIsTheFirstUnclaimedOne) {
    OpenCampaignAt(6);
    const auto chests = Get<IChapterChestService>();
    for (int claim = 0; claim < 5; ++claim) {
        chests->ClaimCurrentChestReward();
        CollectRewards(*this);
        // The claim ends once the coins have flown to the wallet.
        Advance(3);
    }
    EXPECT_EQ(Await(chests->GetNumberOfClaimedChests(Character::Swordsman)), 5);
    std::vector<QString> window;
    for (const ChestDataWithState& chest : Await(chests->GetDisplayChests()))
        window.push_back(chest.data.Id + ':' + EnumName(chest.state));
    EXPECT_THAT(window, testing::ElementsAre("swordsman-3:Claimed", "swordsman-4:Claimed", "swordsman-5:Claimed"));
    const int coins = Coins();
    Await(chests->ClaimCurrentChestReward());
    EXPECT_EQ(Coins(), coins);

    ChapterChestRemoteConfig inserted = Tracks();
    ChapterChestData extra = Chest(Character::Swordsman, 2);
    extra.Id = "swordsman-extra";
    inserted.ChapterChestProgression.insert(inserted.ChapterChestProgression.begin() + 1, extra);
    const auto service = Await(ChapterChestService::Create(GameDatabase(), inserted));
    GameServices::RegisterService<IChapterChestService>(service);
    EXPECT_EQ(Await(service->GetDisplayChests()).at(1).state, ChestState::Claimable);
    service->ClaimCurrentChestReward();
    CollectRewards(*this);
    Advance(3);
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(Await(service->GetNumberOfClaimedChests(Character::Swordsman)), 6);
    // The claimed chests after it are passed over: the last one is current again.
    window.clear();
    for (const ChestDataWithState& chest : Await(service->GetDisplayChests())) window.push_back(chest.data.Id);
    EXPECT_THAT(window, testing::ElementsAre("swordsman-3", "swordsman-4", "swordsman-5"));
}

// A reported chest beyond the ones that can be claimed drops, at the start, to the highest one that can; the reached
// chests after it are then reported again, counted from there.
TEST_F(ChapterChests, TheStartLowersTheReportedChestToOneThatCanBeClaimed) {
    Boot();
    SetSwordsman(*this, 3);
    Await(ChapterChestAnalyticsDao::UpdateLastChestUnlockedForCharacter(4, Character::Swordsman, GameDatabase()));
    const auto service = Await(ChapterChestService::Create(GameDatabase(), Tracks()));
    GameServices::RegisterService<IChapterChestService>(service);
    Advance(0.5);
    EXPECT_EQ(Await(service->GetNumberOfUnlockedChests(Character::Swordsman)), 1);
    service->SendChestUnlockAnalyticsIfShould();
    AwaitSent(*this, "chapter_chest_unlocked", 1);
    EXPECT_EQ(LastSent("chapter_chest_unlocked")["chest_id"].toString(), "swordsman-3");
    EXPECT_EQ(LastSent("chapter_chest_unlocked")["chest_number"].toInt(), 3);
    EXPECT_EQ(Await(service->GetNumberOfUnlockedChests(Character::Swordsman)), 3);
}

// A remote list that is no list of chests, or whose chests cannot make the tracks, gives way to the built-in chests,
// with an error in the log.
class ChapterChestRemote : public GameTest {
protected:
    void ExpectTheBuiltInChests(const QString& remote) {
        SetRemoteValue(ChapterChestRemoteConfig::kRemoteKey, remote);
        ExpectError("ChapterChests");
        Boot();
        SetSwordsman(*this, 1);
        const auto window = Await(Get<IChapterChestService>()->GetDisplayChests());
        ASSERT_EQ(window.size(), 4);
        EXPECT_EQ(window.front().data.UnlockRule.BattleIndex, 2) << "The built-in first chest";
    }
};

TEST_F(ChapterChestRemote, AValueThatIsNoListGivesWay) {
    ExpectTheBuiltInChests(R"({"ChapterChestProgression": 3})");
}

TEST_F(ChapterChestRemote, AListWithAHeroSplitInTwoGivesWay) {
    ChapterChestRemoteConfig split = Tracks();
    std::swap(split.ChapterChestProgression[4], split.ChapterChestProgression[5]);
    ExpectTheBuiltInChests(JsonText(ToJson(split)));
}

// A list that can make the tracks is taken as it comes, even one that check-content would refuse.
TEST_F(ChapterChestRemote, AListWithAGapInItsIdsIsTakenAsItComes) {
    ChapterChestRemoteConfig gap = Tracks();
    gap.ChapterChestProgression.erase(gap.ChapterChestProgression.begin() + 2);
    SetRemoteValue(ChapterChestRemoteConfig::kRemoteKey, JsonText(ToJson(gap)));
    Boot();
    SetSwordsman(*this, 1);
    const auto window = Await(Get<IChapterChestService>()->GetDisplayChests());
    ASSERT_EQ(window.size(), 4);
    EXPECT_EQ(window[2].data.Id, "swordsman-4");
}

// What check-content refuses of a chest list.
TEST(ChapterChestList, AListWithAGapASplitHeroOrTooFewChestsIsRefused) {
    EXPECT_EQ(ChapterChestService::ContentFaultOf(Tracks()), "");
    struct Case {
        const char* what;
        std::function<void(std::vector<ChapterChestData>&)> change;
        const char* fault;
    };
    const std::vector<Case> cases{
        {"a gap", [](auto& chests) { chests.erase(chests.begin() + 2); }, "leaves a gap"},
        {"a hero split in two", [](auto& chests) { std::swap(chests[4], chests[5]); }, "do not stand together"},
        {"three chests", [](auto& chests) { chests.pop_back(); }, "has 3 chests"},
        {"an id given twice", [](auto& chests) { chests[6].Id = "swordsman-1"; }, "given twice"},
        {"a chest reached before the one ahead", [](auto& chests) { chests[1].UnlockRule.WorldIndex = 0; },
         "reached before"},
        {"an empty chest", [](auto& chests) { chests[0].Rewards.clear(); }, "holds nothing"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ChapterChestRemoteConfig config = Tracks();
        test.change(config.ChapterChestProgression);
        EXPECT_THAT(ChapterChestService::ContentFaultOf(config).toStdString(), testing::HasSubstr(test.fault));
    }
}

using ChapterChestsRestart = KillTest;

// The game is killed on frames after the tap: at the next start the chest has been paid and claimed together, or
// neither, and then it is still there to be claimed once.
TEST_F(ChapterChestsRestart, AKillDuringTheClaimPaysTheChestOnce) {
    int claimedCount = 0;
    const std::vector<int> kills{0, 20, 45, 60, 90, 240};
    for (const int frames : kills) {
        SCOPED_TRACE(QString("%1 frames").arg(frames).toStdString());
        UseFolder(QString::number(frames));
        Launch([&](GameHarness& game) {
            ConfigureTracks();
            game.Boot();
            SetSwordsman(game, 2);
            Keep("coins", Coins());
        });
        KillAfter(frames, [&](GameHarness& game) {
            ConfigureTracks();
            game.OpenCampaign();
            AwaitTrack(game);
            game.Tap("chapterChestLeft");
        });
        const int before = Kept("coins").toInt();
        Launch([&](GameHarness& game) {
            ConfigureTracks();
            game.OpenCampaign();
            AwaitTrack(game);
            const bool claimed = Shown(game, "Left") == "swordsman-1:Claimed";
            if (claimed) Keep("claimed", true);
            EXPECT_EQ(Coins(), before + (claimed ? 100 : 0));
            if (!claimed) {
                EXPECT_EQ(Shown(game, "Left"), "swordsman-1:Claimable");
                game.Tap("chapterChestLeft");
                CollectRewards(game);
                AwaitShown(game, "Middle", "swordsman-2:Locked");
            }
            EXPECT_EQ(Coins(), before + 100);
            EXPECT_EQ(Shown(game, "Left"), "swordsman-1:Claimed");
        });
        claimedCount += WasKept("claimed");
    }
    // The kills fall before the pay-out and after it.
    EXPECT_GT(claimedCount, 0);
    EXPECT_LT(claimedCount, static_cast<int>(kills.size()));
}

}  // namespace
}  // namespace vellmoor
