#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/system/diagnostics.h"
#include "platform/system/files.h"
#include "quests/i_feature_unlock_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_config.h"
#include "quests/quests_popup_graphics.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/kill_test.h"
#include "support/player/campaign.h"
#include "support/remote_values.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using enum QuestType;
using Objective = QuestObjectiveEnum;

QuestConfig Config(const QString& id, Objective objective, int target, const QString& fame, int amount,
                   QStringList tags = {}) {
    return {id, "title", "quest_defeat_boss_description", {EnumName(objective), target}, {{fame, amount}}, tags};
}

// Four daily quests the player can reach, one of them in the store; three weekly ones. Milestones of
// 10 fame each, paying coins.
void SetQuests() {
    const AllAvailableQuests quests = {
        {{Config("bosses", Objective::DefeatBoss, 2, "DailyFame", 10, {"GoTo_Adventure"}),
          Config("visit", Objective::DailyLogin, 1, "DailyFame", 10),
          Config("heroes", Objective::SwordsmanAdventure, 1, "DailyFame", 5, {"GoTo_CharacterSelection"}),
          Config("shop", Objective::ShopItemBought, 1, "DailyFame", 10, {"GoTo_Store"})}},
        {{Config("days", Objective::WeeklyLogin, 1, "WeeklyFame", 20),
          Config("more_bosses", Objective::DefeatBoss, 5, "WeeklyFame", 20, {"GoTo_Adventure"}),
          Config("gear", Objective::EnhanceEquip, 3, "WeeklyFame", 20, {"GoTo_Inventory"})}}};
    const auto coins = [](int amount) {
        return QuestMilestoneRemoteConfigEntry{10, {{GenericRewardType::SC, amount}}};
    };
    SetRemoteValue("AllAvailableQuests", JsonText(ToJson(quests)));
    // The second chest holds one of each kind that the shipped chests hold.
    QuestMilestoneRemoteConfigEntry mixed = coins(200);
    mixed.Rewards.push_back({GenericRewardType::Token, 4});
    mixed.Rewards.push_back({GenericRewardType::CommonKey, 1});
    mixed.Rewards.push_back({GenericRewardType::ChaoticPackEnergy, 1});
    SetRemoteValue("QuestMilestones",
                   JsonText(ToJson(QuestMilestoneRemoteConfig{{coins(100), mixed, coins(400)}, {coins(50)}})));
}

int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

Ref<IQuest> QuestNamed(const QString& id) {
    for (const QuestType type : {Daily, Weekly}) {
        for (const auto& quest : Get<IQuestServiceWrapper>()->ActiveQuests(type))
            if (quest->Id() == id) return quest;
    }
    return nullptr;
}

// The campaign screen of a player who has reached world 2, where the quests become available.
void OpenHub(GameHarness& game) {
    SetQuests();
    game.OpenMainMenu();
    SetHighscore(game, {.ReachedWorld = 2, .ViewedWorld = 2, .ReachedStage = 1});
    game.OpenCampaign();
}

QuestsPopupGraphics& OpenPopup(GameHarness& game) {
    game.Tap("questButton");
    game.RunUntil([&] { return game.CanTap("QuestsPopup/tab1"); }, "the quests popup");
    game.Advance(0.7);
    return *game.Find<QuestsPopupGraphics>("QuestsPopup");
}

// The shown rows in their order, each with its progress and its button.
QString Rows(const QuestsPopupGraphics& popup) {
    QStringList rows;
    for (QQuickItem* item : popup.questList->content->childItems()) {
        const auto* row = qobject_cast<QuestGraphics*>(item);
        if (!row || !row->isVisible()) continue;
        const QString button = row->claimButton->isVisible()       ? "claim"
                               : row->goToButton->isVisible()      ? "go"
                               : row->completedVisual->isVisible() ? "done"
                                                                   : "?";
        rows << QString("%1 %2 %3").arg(row->GetQuest()->Id(), row->progressBar->captionLabel->Text(), button);
    }
    return rows.join(", ");
}

QuestGraphics* Row(const QuestsPopupGraphics& popup, const QString& id) {
    for (const QuestType type : {Daily, Weekly}) {
        for (const auto& row : popup.Rows(type))
            if (row->GetQuest()->Id() == id) return row.get();
    }
    return nullptr;
}

QPointF Middle(QQuickItem* item) {
    return item->mapToScene({item->width() / 2, item->height() / 2});
}

bool BadgeLit(GameHarness& game) {
    return game.Find("questButton/badge") != nullptr;
}

using QuestsPopupRestart = KillTest;

TEST_F(QuestsPopupRestart, AClaimPaysOnceThroughADoubleTapABackPressAndARestart) {
    Launch([](GameHarness& game) {
        OpenHub(game);
        EXPECT_TRUE(BadgeLit(game));
        auto& popup = OpenPopup(game);
        // Nearest to done first.
        EXPECT_EQ(Rows(popup), "visit 1/1 claim, bosses 0/2 go, heroes 0/1 go, shop 0/1 go");
        EXPECT_EQ(popup.titleLabel->Text(), "Daily Quests");

        const QPointF claim = Middle(Row(popup, "visit")->claimButton);
        game.TapAt(claim);
        game.TapAt(claim);
        // Its button goes at once and the row goes to the end, before the fame has landed.
        EXPECT_EQ(Rows(popup), "bosses 0/2 go, heroes 0/1 go, shop 0/1 go, visit 1/1 done");
        game.Step(5);
        game.Back();
        game.Advance(3);
        EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::QuestsPopup));
        EXPECT_EQ(Balance(Credits::DailyFame), 10);
        // The weekly login is still to claim.
        EXPECT_TRUE(BadgeLit(game));
    });
    Launch([](GameHarness& game) {
        OpenHub(game);
        EXPECT_EQ(Balance(Credits::DailyFame), 10);
        Get<IQuestServiceWrapper>()->RaiseEvent(Objective::DefeatBoss, 2);
        auto& popup = OpenPopup(game);
        EXPECT_EQ(Rows(popup), "bosses 2/2 claim, heroes 0/1 go, shop 0/1 go, visit 1/1 done");
        game.Tap(Row(popup, "bosses")->claimButton);
        game.Advance(3);
        EXPECT_EQ(Balance(Credits::DailyFame), 20);
        EXPECT_EQ(popup.fameText->Text(), "20");

        game.Tap("tab1");
        EXPECT_EQ(Rows(popup), "days 1/1 claim, more_bosses 2/5 go, gear 0/3 go");
        EXPECT_EQ(popup.titleLabel->Text(), "Weekly Quests");
        game.Tap(Row(popup, "days")->claimButton);
        game.Advance(3);
        EXPECT_EQ(Balance(Credits::WeeklyFame), 20);
        // Two daily chests and the weekly one wait to be opened.
        EXPECT_TRUE(popup.weeklyAlert->isVisible());
        EXPECT_TRUE(popup.dailyAlert->isVisible());
    });
}

QDateTime Utc(int day, int hour, int minute = 0) {
    return {QDate(2027, 1, day), QTime(hour, minute), Qt::UTC};
}

// The wallets that the quests pay into, and the chests opened.
QString Wallets() {
    const auto quests = Get<IQuestServiceWrapper>();
    return QString("daily %1, weekly %2, coins %3, chests %4/%5")
        .arg(Balance(Credits::DailyFame))
        .arg(Balance(Credits::WeeklyFame))
        .arg(Balance(Credits::SoftCurrency))
        .arg(quests->GetClaimedMilestoneIds(Daily).size())
        .arg(quests->GetClaimedMilestoneIds(Weekly).size());
}

// From an empty save on a Saturday evening: the quests stay hidden until a real run in world two gets past its first
// stage, are announced, and count what those runs did. Claimed and a chest opened by pointer, they pay once, also
// after a restart; midnight starts the daily set over, and Monday's the weekly one.
TEST_F(QuestsPopupRestart, FromAnEmptySaveTheyUnlockInRealRunsPayOnceAndStartOverAtMidnightAndOnMonday) {
    options.now = Utc(2, 18);
    const QString wallets = folder.filePath("wallets");
    const QString bossesRow = folder.filePath("bosses");
    Launch([&](GameHarness& game) {
        SetQuests();
        Campaign campaign(game, {.world = 2}, 1);
        // World two reached, none of its stages yet.
        campaign.PrepareSave();
        game.OpenMainMenu();
        game.OpenCampaign();
        game.Advance(1);
        EXPECT_FALSE(game.CanTap("questButton"));

        const auto quests = Get<IQuestServiceWrapper>();
        const double energy = Balance(Credits::Energy);
        Player player(game, Policy::Named("greedy", 1));
        int won = 0;
        for (int runs = 0; !game.Await(quests->IsQuestSystemAvailable());) {
            ASSERT_LT(runs++, 6) << "No run got past world two's first stage";
            Get<ICredits>()->SetCredits(Credits::Energy, energy, "test");
            won += player.PlayRun(2) ? 1 : 0;
        }
        // Each won run beat world two's boss, and the quest counts them from its unlock on: the runs' outcome
        // depends on the seed and on how long the hub's animations take between them.
        ASSERT_LT(won, 2);
        const QString bosses = QString("bosses %1/2 go").arg(won);
        WriteWholeFile(bossesRow, bosses.toUtf8());
        // The player tapped on through the announcements on the way back to the campaign screen.
        EXPECT_FALSE(game.Await(Get<IFeatureUnlockService>()->WillFeatureShowUnlock(FeatureUnlockName::Quests)));
        EXPECT_TRUE(BadgeLit(game));

        auto& popup = OpenPopup(game);
        // The runs were the swordsman's; the day's login came with the menu.
        EXPECT_EQ(Rows(popup), "visit 1/1 claim, heroes 1/1 claim, " + bosses + ", shop 0/1 go");
        const QString before = Wallets();
        for (const QString id : {"visit", "heroes"}) {
            game.Tap(Row(popup, id)->claimButton);
            // The fame flies to the bar, and is counted when it lands.
            game.Advance(3);
        }
        EXPECT_EQ(popup.fameText->Text(), "15");
        const double coins = Balance(Credits::SoftCurrency);
        game.Tap(popup.Milestones().front()->button);
        game.RunUntil([&] { return game.CanTap("GenericRewardsPopup/collectRewards"); }, "the chest's rewards");
        game.Tap("GenericRewardsPopup/collectRewards");
        game.Advance(2);
        EXPECT_EQ(Balance(Credits::SoftCurrency), coins + 100);
        game.Tap("tab1");
        game.Tap(Row(popup, "days")->claimButton);
        game.Advance(3);
        EXPECT_NE(Wallets(), before);
        EXPECT_EQ(Balance(Credits::DailyFame), 15);
        EXPECT_EQ(Balance(Credits::WeeklyFame), 20);
        WriteWholeFile(wallets, Wallets().toUtf8());
    });

    // Back a few minutes before midnight: what was paid stays paid, and nothing pays again.
    options.now = Utc(2, 23, 58);
    Launch([&](GameHarness& game) {
        SetQuests();
        game.OpenMainMenu();
        game.OpenCampaign();
        const QString paid = ReadWholeFile(wallets);
        EXPECT_EQ(Wallets(), paid);
        auto& popup = OpenPopup(game);
        EXPECT_EQ(Rows(popup), ReadWholeFile(bossesRow) + ", shop 0/1 go, visit 1/1 done, heroes 1/1 done");
        const auto chest = popup.Milestones().front();
        EXPECT_EQ(chest->Look(), QuestMilestoneGraphics::OpenedLook);
        game.TapAt(Middle(Row(popup, "visit")->completedVisual));
        game.TapAt(Middle(chest->button));
        game.Advance(2);
        EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericRewardsPopup));
        game.Tap("tab1");
        game.TapAt(Middle(Row(popup, "days")->completedVisual));
        game.Advance(2);
        EXPECT_EQ(Wallets(), paid);
        game.Back();
        game.Advance(1);

        const double coins = Balance(Credits::SoftCurrency);
        Time::SetWallClock(Utc(3, 0, 0).addSecs(1));
        game.Advance(2);
        EXPECT_EQ(Wallets(), QString("daily 0, weekly 20, coins %1, chests 0/0").arg(coins));
        ASSERT_TRUE(QuestNamed("heroes") && QuestNamed("days"));
        EXPECT_EQ(QuestNamed("heroes")->Objective().TrackedValueCurrentAmount(), 0);
        EXPECT_EQ(QuestNamed("days")->GetQuestClaimStatus(), ClaimStatus::Claimed);

        Time::SetWallClock(Utc(4, 0, 0).addSecs(1));
        game.Advance(2);
        EXPECT_EQ(Balance(Credits::WeeklyFame), 0);
        ASSERT_TRUE(QuestNamed("days"));
        EXPECT_NE(QuestNamed("days")->GetQuestClaimStatus(), ClaimStatus::Claimed);
    });
}

// Killed on the first frames after a claim and after a chest's opening, the game comes back with the quest claimed
// and its fame paid, or neither; the chest opened and its coins paid, or neither.
TEST_F(QuestsPopupRestart, AKillJustAfterAClaimOrAChestKeepsThePayAndTheMarkTogether) {
    for (const int frames : {0, 1, 3}) {
        SCOPED_TRACE(frames);
        UseFolder(QString::number(frames));
        KillAfter(frames, [&](GameHarness& game) {
            OpenHub(game);
            game.Tap(Row(OpenPopup(game), "visit")->claimButton);
        });
        Launch([&](GameHarness& game) {
            OpenHub(game);
            const bool claimed = QuestNamed("visit")->GetQuestClaimStatus() == ClaimStatus::Claimed;
            EXPECT_EQ(Balance(Credits::DailyFame), claimed ? 10 : 0);
            Get<ICredits>()->SetCredits(Credits::DailyFame, 10, "test");
            Get<ICredits>()->SetCredits(Credits::SoftCurrency, 0, "test");
        });
        KillAfter(frames + 1, [&](GameHarness& game) {
            OpenHub(game);
            auto& popup = OpenPopup(game);
            game.Tap(popup.Milestones().front()->button);
        });
        Launch([&](GameHarness& game) {
            OpenHub(game);
            const bool opened = !Get<IQuestServiceWrapper>()->GetClaimedMilestoneIds(Daily).empty();
            EXPECT_EQ(Balance(Credits::SoftCurrency), opened ? 100 : 0);
        });
    }
}

using QuestsPopup = GameTest;

TEST_F(QuestsPopup, ChestsOpenOnceEachInAnyOrderAndShowWhatTheyHoldUntilReached) {
    OpenHub(*this);
    Get<IQuestServiceWrapper>()->AddFame(Credits::DailyFame, 25, "test");
    const int coins = Balance(Credits::SoftCurrency);
    auto& popup = OpenPopup(*this);
    const auto chests = popup.Milestones();
    ASSERT_EQ(chests.size(), 3);
    const auto looks = [&] {
        QStringList all;
        for (const auto& chest : popup.Milestones()) all << chest->Look();
        return all.join(' ');
    };
    EXPECT_EQ(looks(), "milestonechest_readytoopen milestonechest_readytoopen milestonechest_closed");
    // The bar's ends are no fame and all of it.
    EXPECT_FLOAT_EQ(popup.fameBar->Value(), 25.0F / 30);
    EXPECT_NEAR(chests[2]->x() + chests[2]->width() / 2, popup.milestoneHolder->width(), 0.5);

    Tap(chests[2]->button);
    Advance(0.2);
    EXPECT_TRUE(chests[2]->tooltip->isVisible());
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins);
    TapAt(Middle(popup.timerText));
    EXPECT_FALSE(chests[2]->tooltip->isVisible());

    // The mark and everything the chest holds come in the same frame, which is what a quit keeps or loses as one.
    const auto holdings = [] {
        int tokens = 0;
        for (const Credits token :
             {Credits::SwordsmanEquipTokenAtk, Credits::SwordsmanEquipTokenDef, Credits::SwordsmanEquipTokenHP,
              Credits::WitchEquipTokenAtk, Credits::WitchEquipTokenDef, Credits::WitchEquipTokenHP})
            tokens += Balance(token);
        return QString("%1 coins, %2 tokens, %3 keys, %4 energy")
            .arg(Balance(Credits::SoftCurrency))
            .arg(tokens)
            .arg(Balance(Credits::CommonChestKey))
            .arg(Balance(Credits::Energy));
    };
    const QString before = holdings();
    // The second chest first, then the first one twice while the second is still opening.
    const QPointF first = Middle(chests[0]->button);
    TapAt(Middle(chests[1]->button));
    TapAt(first);
    std::vector<std::pair<bool, QString>> frames;
    for (int frame = 0; frame < 30; ++frame, Step()) {
        frames.emplace_back(!Get<IQuestServiceWrapper>()->GetClaimedMilestoneIds(Daily).empty(), holdings());
    }
    const QString after = holdings();
    EXPECT_NE(after, before);
    for (const auto& [marked, held] : frames) EXPECT_EQ(held, marked ? after : before);
    EXPECT_EQ(Get<IQuestServiceWrapper>()->GetClaimedMilestoneIds(Daily), std::vector<int>({2}));
    RunUntil([&] { return CanTap("GenericRewardsPopup/collectRewards"); }, "the rewards");
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + 200);
    Back();
    Advance(1);
    TapAt(first);
    TapAt(first);
    Advance(2);
    Back();
    Advance(1);
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + 300);
    EXPECT_EQ(looks(), "milestonechest_opened milestonechest_opened milestonechest_closed");
    EXPECT_EQ(Get<IQuestServiceWrapper>()->GetClaimedMilestoneIds(Daily), std::vector<int>({2, 1}));
    EXPECT_FALSE(Get<IQuestServiceWrapper>()->ExistsMilestoneToClaim(Daily));
}

TEST_F(QuestsPopup, GoingToAQuestsPlaceClosesThePopupAndOpensItUnlessItIsOpenAlready) {
    OpenHub(*this);
    struct Trip {
        QString quest;
        QString screen;
        bool isWeekly = false;
    };
    // The campaign screen is open already; the login quest has nowhere to go.
    for (const Trip& trip : {Trip{"bosses", Screens::WorldSelector},
                             {"heroes", Screens::HeroSelectScene},
                             {"gear", Screens::InventoryScene, true}}) {
        SCOPED_TRACE(trip.quest.toStdString());
        OpenCampaign();
        auto& popup = OpenPopup(*this);
        if (trip.isWeekly) Tap("tab1");
        ASSERT_NE(Row(popup, trip.quest), nullptr);
        Tap(Row(popup, trip.quest)->goToButton);
        RunUntil([] { return !Get<IScreenFlowController>()->IsPopupOpen(Screens::QuestsPopup); }, "the closing");
        Advance(2);
        EXPECT_EQ(Get<IScreenFlowController>()->GetCurrentScreenName(), trip.screen);
    }
}

// The popup holds the sets back while it is open: the timer stands at 0 and the rows stay; once it has closed, the
// daily set starts over within a second.
TEST_F(QuestsPopup, ADayThatEndsWhileThePopupIsOpenStartsOverOnceItCloses) {
    OpenHub(*this);
    Get<IQuestServiceWrapper>()->RaiseEvent(Objective::DefeatBoss);
    auto& popup = OpenPopup(*this);
    EXPECT_THAT(popup.timerText->Text().toStdString(), testing::StartsWith("New quests in "));
    const auto hostsTheTimer = [] { return Diagnostics::Read("routines").toArray().contains(QJsonValue("Quest")); };
    EXPECT_TRUE(hostsTheTimer());
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(Epoch::Day);
    Advance(2);
    EXPECT_EQ(popup.timerText->Text(), "New quests in 0s");
    EXPECT_EQ(QuestNamed("bosses")->Objective().TrackedValueCurrentAmount(), 1);

    // Taken away by a screen push, it still lets the set start over.
    Await(MainMenuGraphics::Open());
    Advance(2);
    EXPECT_EQ(QuestNamed("bosses")->Objective().TrackedValueCurrentAmount(), 0);
    EXPECT_FALSE(hostsTheTimer());
}

}  // namespace
}  // namespace vellmoor
