/*
 * Plays the patrol from the hub: its button, the popup that counts the time out, the claim, and
 * the quick earnings paid for by an ad or by gems. SendOnPatrol sets up a hero with a running
 * patrol; a test then reads a balance and the amount due, taps through the popups with DoubleTap
 * and Collect, and expects the balance to have risen by exactly that amount. The amount due must
 * be read before the claim, which empties the patrol. One test closes the game for five hours in
 * between, and the last checks the choice of scene without a game.
 */
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "economy/rewards/generic_reward_spawner.h"
#include "economy/rewards/generic_reward_templates_library.h"
#include "idle/i_patrol_earnings_service.h"
#include "idle/i_timed_reward_service.h"
#include "idle/views/patrol_popup_graphics.h"
#include "offers/ads/i_ads_service.h"
#include "platform/async/time.h"
#include "platform/system/diagnostics.h"
#include "platform/system/files.h"
#include "platform/text/label.h"
#include "quests/feature_unlock_popup_graphics.h"
#include "quests/i_feature_unlock_service.h"
#include "run/character_campaign_progression_dao.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using enum RewardIdEnum;

// An ad network whose ad is watched or not as the test says.
struct ChosenAds : IAdsService {
    Task<bool> HasRewardedVideo() override { return Task<bool>::Completed(ready); }
    // Each showing gets a new source, whose task stays open until the test calls SetResult on
    // watched; called before the tap, SetResult would answer an older source and the ad would stay
    // open.
    Task<bool> ShowRewardedVideo(QString) override { return (watched = {}).AsTask(); }
    Task<bool> ShouldShowInterstitial() override { return {}; }
    Task<> ShowInterstitialVideo(QString, std::function<void()>) override { return {}; }
    void InitializeAdsConfig() override {}
    void Reset() override {}
    void LoadRewardedVideo() override { ++loads; }
    void AddInterstitialBlock(const QString&) override {}
    void RemoveInterstitialBlock(const QString&) override {}
    const QStringList& InterstitialBlocks() const override { return blocks; }
    void SetAdsPermanentlyBlocked() override {}

    bool ready = true;
    int loads = 0;
    TaskSource<bool> watched;
    QStringList blocks;
};

double Balance(Credits credit) {
    return Get<ICredits>()->GetCreditValue(credit);
}

// The service tells the claims left, so the caller passes the limit: with 3 allowed and 2 left, 1
// is used. A changed limit has to be changed in the callers too.
int ClaimsUsed(GameHarness& game, TimedReward reward, int allowed) {
    return allowed - game.Await(Get<ITimedRewardService>()->GetAvailability(reward)).AvailableClaims;
}

bool IsOpen(const QString& screen) {
    return Get<IScreenFlowController>()->IsPopupOpen(screen);
}

// A hero who has reached the third world, whose patrol has been out for `minutes` besides its first hour.
Ref<IPatrolEarningsService> SendOnPatrol(GameHarness& game, int minutes) {
    game.OpenMainMenu();
    // The world comes before the start, as the patrol is still locked for a hero who has not got
    // this far.
    SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 2});
    const auto patrol = Get<IPatrolEarningsService>();
    game.Await(patrol->TryToStartEarnings());
    // Time out and reward points are two counters, moved by the same minutes so that the time
    // shown and the rewards due agree. With 600 minutes and the first hour the patrol stands at 11
    // hours, under its maximum of 12.
    game.Await(patrol->AddMinutesInPatrolTime(minutes));
    game.Await(patrol->AddMinutesToRewardPoints(minutes));
    return patrol;
}

void DoubleTap(GameHarness& game, const QString& name) {
    auto* item = game.Find(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    // The point is worked out once, so the second tap lands in the same place even when the first
    // has opened a popup over the item or removed it.
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    game.TapAt(point);
    game.TapAt(point);
}

void Collect(GameHarness& game) {
    game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the rewards popup");
    game.Tap("collectRewards");
    // Balances are read after these two seconds, which give the popup time to close and the reward
    // time to be paid.
    game.Advance(2);
}

QString PatrolTime(GameHarness& game) {
    // Calling front needs an open patrol popup; with none the list is empty and the call is
    // undefined.
    return game.FindAll<PatrolEarningsPopupGraphics>().front()->currentPatrolTimeText->Text();
}

using PatrolPopup = GameTest;

TEST_F(PatrolPopup, TheHubButtonWaitsForTheUnlockAndADoubleTapOpensOnePopupWhoseClaimPaysOnce) {
    OpenCampaign();
    Advance(0.5);
    EXPECT_FALSE(CanTap("patrolHubButton"));

    const auto patrol = SendOnPatrol(*this, 0);
    OpenCampaign();
    Advance(0.5);
    const auto* button = FindAll<PatrolEarningsButtonGraphics>().front();
    EXPECT_TRUE(button->alertObject->isVisible());
    DoubleTap(*this, "patrolHubButton");
    Advance(1.5);
    EXPECT_EQ(FindAll<PatrolEarningsPopupGraphics>().size(), 1);
    EXPECT_FALSE(button->alertObject->isVisible());
    // The prefix leaves the last digit free: the first hour is full, and up to nine seconds may
    // have passed since the start.
    EXPECT_TRUE(PatrolTime(*this).startsWith("01:00:0")) << PatrolTime(*this).toStdString();

    const double coins = Balance(Credits::SoftCurrency);
    const auto due = patrol->GetAllCurrentRewardsQuantities();
    ASSERT_FALSE(due.empty());
    ASSERT_EQ(due.front().RewardIdEnum, SC);
    DoubleTap(*this, "patrolClaimButton");
    Collect(*this);
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + due.front().Amount);
    EXPECT_TRUE(Find("patrolNothingYet")->isVisible());

    // Nothing to collect: the button does nothing.
    EXPECT_FALSE(CanTap("patrolClaimButton"));
    // OnClick is called directly, past the check that CanTap makes, so the handler itself has to
    // cope with an empty patrol.
    Find<Button>("patrolClaimButton")->OnClick();
    Advance(1);
    EXPECT_FALSE(IsOpen(Screens::GenericRewardsPopup));
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + due.front().Amount);
}

TEST_F(PatrolPopup, ItsTimeCountsOnRealTimeUpToTheMaximumAndAFullScreenLetsItOpenAgain) {
    const auto patrol = SendOnPatrol(*this, 0);
    patrol->SetToMaxTime();
    // The time out is measured against the clock, so setting it ten seconds back turns 12:00:00
    // into 11:59:50.
    Time::SetWallClock(Time::UtcNow().addSecs(-10));
    OpenCampaign();
    // With game time at double speed, a counter that followed it would gain 8 seconds in the 4
    // below instead of 4.
    Time::SetScale(2);
    Await(PatrolEarningsPopupGraphics::Open());
    Advance(1);
    EXPECT_TRUE(Diagnostics::Read("routines").toArray().contains(QJsonValue("PatrolEarnings")));
    // The start-up's frames may carry the first look across a second's turn; from there it counts real seconds.
    const QString first = PatrolTime(*this);
    EXPECT_TRUE(first == "11:59:50" || first == "11:59:51") << first.toStdString();
    Advance(4);
    EXPECT_EQ(PatrolTime(*this), first == "11:59:50" ? "11:59:54" : "11:59:55");
    Advance(30);
    EXPECT_EQ(PatrolTime(*this), "12:00:00");

    // A full screen takes the popup away without closing it.
    Await(Get<IScreenFlowController>()->PushScreen(Screens::MainMenu));
    Advance(1);
    OpenCampaign();
    Await(PatrolEarningsPopupGraphics::Open());
    Advance(1);
    // Exactly one: Open was not refused on account of the popup that the screen took away, and
    // that one has not stayed behind.
    EXPECT_EQ(FindAll<PatrolEarningsPopupGraphics>().size(), 1);
}

TEST_F(PatrolPopup, AQuickEarningPaysOnceAfterItsPopupClosesAndOnlyForAWatchedAdOrItsGems) {
    const auto patrol = SendOnPatrol(*this, 0);
    const auto ads = std::make_shared<ChosenAds>();
    GameServices::RegisterService<IAdsService>(ads);
    // What two hours earn, the worth of one quick earning; the first entry is the coins, which the
    // balances below are compared with.
    const int quick = patrol->GetAllRewardsQuantitiesByMinutes(120).front().Amount;
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 9.5, "test");
    OpenCampaign();
    Await(PatrolEarningsPopupGraphics::Open());
    Advance(1);
    const double coins = Balance(Credits::SoftCurrency);
    const auto openQuick = [&] {
        Tap("patrolQuickButton");
        RunUntil([&] { return CanTap("patrolQuickFree"); }, "the quick earnings");
    };

    // Closed, an ad not watched, no ad at all, and too few gems: nothing is paid or used up.
    openQuick();
    Back();
    Advance(1);
    openQuick();
    Tap("patrolQuickFree");
    ads->watched.SetResult(false);
    Advance(1);
    // Turned off while the popup is already open, so the tap itself has to find out whether an ad
    // is ready.
    ads->ready = false;
    Tap("patrolQuickFree");
    RunUntil([] { return IsOpen(Screens::GenericInfoPopup); }, "the notice of no ad");
    EXPECT_EQ(ads->loads, 1);
    Advance(1);
    Back();
    Advance(1);
    Tap("patrolQuickPaid");
    RunUntil([] { return IsOpen(Screens::NotEnoughHcPopup); }, "the crystal shortage");
    Advance(1);
    // The price is 20 and the balance 9.5. The balance is rounded up to 10 before it is
    // subtracted, which gives 10; rounding up the difference of 10.5 would say 11.
    EXPECT_TRUE(Find<Label>("hint")->Text().contains(" 10 ")) << "The price less the balance rounded up";
    Back();
    Advance(1);
    EXPECT_FALSE(IsOpen(Screens::NotEnoughHcPopup));
    EXPECT_TRUE(IsOpen(Screens::PatrolEarningsQuickEarningPopup));
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins);
    EXPECT_EQ(Balance(Credits::HardCurrency), 9.5);
    EXPECT_EQ(ClaimsUsed(*this, TimedReward::QuickEarningAd, 3), 0);
    EXPECT_EQ(ClaimsUsed(*this, TimedReward::QuickEarningHc, 2), 0);

    // A watched ad, tapped twice, pays once and uses one claim.
    ads->ready = true;
    // If the second tap started another showing, watched would hold that one's source and the
    // first would be left without an answer.
    DoubleTap(*this, "patrolQuickFree");
    ads->watched.SetResult(true);
    Collect(*this);
    EXPECT_FALSE(IsOpen(Screens::PatrolEarningsQuickEarningPopup));
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + quick);
    EXPECT_EQ(ClaimsUsed(*this, TimedReward::QuickEarningAd, 3), 1);

    // Bought with gems, tapped twice, it pays once.
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 100, "test");
    openQuick();
    DoubleTap(*this, "patrolQuickPaid");
    Collect(*this);
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + 2 * quick);
    // One price of 20 is gone; two purchases would leave 60.
    EXPECT_EQ(Balance(Credits::HardCurrency), 80);
    EXPECT_EQ(ClaimsUsed(*this, TimedReward::QuickEarningHc, 2), 1);
    EXPECT_EQ(ClaimsUsed(*this, TimedReward::QuickEarningAd, 3), 1);
}

// Runs without ChosenAds, so no result is set by hand: Collect waits until the ad has ended by
// itself and the rewards popup can be tapped.
TEST_F(PatrolPopup, TheGamesOwnPlaceholderAdPaysAQuickEarning) {
    const auto patrol = SendOnPatrol(*this, 0);
    const int quick = patrol->GetAllRewardsQuantitiesByMinutes(120).front().Amount;
    OpenCampaign();
    Await(PatrolEarningsPopupGraphics::Open());
    Advance(1);
    const double coins = Balance(Credits::SoftCurrency);
    Tap("patrolQuickButton");
    RunUntil([&] { return CanTap("patrolQuickFree"); }, "the quick earnings");
    Tap("patrolQuickFree");
    Collect(*this);
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + quick);
    EXPECT_EQ(ClaimsUsed(*this, TimedReward::QuickEarningAd, 3), 1);
}

// The amount of the swordsman's random token that the patrol's grid shows by its picture and name, or 0.
int ShownToken(GameHarness& game) {
    const auto library = GenericRewardTemplatesLibrary::Load();
    constexpr auto kRandom = EquipTokenGenericType::RandomSwordsmanEquipToken;
    for (const auto& item : game.Find<GenericRewardSpawner>("patrolRewards")->Items()) {
        if (!item->nameText->isVisible()) continue;
        // Both must match, so the right picture under a wrong name counts as a failure below.
        if (item->nameText->Text() == Localize(library->TokenName(kRandom)) &&
            item->icon->Source() == library->TryGetTokenTemplate(kRandom)) {
            // The first character stands before the number and is cut off; text that is then no
            // number reads as 0, which the caller's ASSERT_GE refuses.
            return item->quantityText->Text().mid(1).toInt();
        }
        ADD_FAILURE() << "A token named \"" << item->nameText->Text().toStdString() << "\" that no claim pays";
    }
    return 0;
}

// The grid shows the hero's random token; the claim draws which one it pays.
TEST_F(PatrolPopup, ShowsTheHerosRandomTokenByItsNameAndItsClaimPaysOneOfThem) {
    const auto patrol = SendOnPatrol(*this, 600);
    OpenCampaign();
    const Credits tokens[] = {Credits::SwordsmanEquipTokenAtk, Credits::SwordsmanEquipTokenDef,
                              Credits::SwordsmanEquipTokenHP};
    // Two rounds, so that the second starts from a patrol that a claim has emptied and the end of
    // the loop has refilled.
    for (int claim = 0; claim < 2; ++claim) {
        Tap("patrolHubButton");
        RunUntil([&] { return CanTap("patrolClaimButton"); }, "the patrol");
        const int amount = ShownToken(*this);
        ASSERT_GE(amount, 1) << "claim " << claim;
        std::map<Credits, double> before;
        for (const Credits each : tokens) before[each] = Balance(each);

        Tap("patrolClaimButton");
        Collect(*this);
        // All three tokens are compared, since the draw is not known beforehand: exactly one must
        // rise, and by the amount that the grid showed.
        int risen = 0;
        for (const auto& [each, balance] : before) {
            if (Balance(each) == balance) continue;
            EXPECT_EQ(Balance(each), balance + amount) << EnumName(each).toStdString();
            ++risen;
        }
        EXPECT_EQ(risen, 1);

        Back();
        Advance(1);
        Await(patrol->AddMinutesInPatrolTime(600));
        Await(patrol->AddMinutesToRewardPoints(600));
    }
}

QString Amounts(const std::vector<RewardEnumAmount>& rewards) {
    QStringList amounts;
    for (const RewardEnumAmount& reward : rewards)
        amounts << EnumName(reward.RewardIdEnum) + QString::number(reward.Amount);
    return amounts.join(' ');
}

using PatrolPopupRestart = RestartTest;

// Unlocked at a run's end, the patrol is announced on the hub. The game then stays closed for five hours: the patrol
// holds what five hours earn, and its claim and both quick earnings pay once each, by pointer.
TEST_F(PatrolPopupRestart, IsAnnouncedAndAfterFiveHoursClosedHoldsFiveHoursEarnings) {
    // Carries the moment of closing out of the first launch to the line that sets the clock of the
    // second.
    const QString closedAt = folder.filePath("closed");
    Launch([&](GameHarness& game) {
        game.OpenMainMenu();
        const auto patrol = Get<IPatrolEarningsService>();
        EXPECT_FALSE(game.Await(patrol->IsPatrolUnlocked()));
        // What the end of the run that reached world three does.
        SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 2});
        game.Await(patrol->UpdateRewardRules());
        game.Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
        game.OpenCampaign();
        QStringList announced;
        // Several features may be announced one after the other, so each is tapped away and the
        // quiet time starts again from 0; three seconds without an announcement end the loop.
        for (double quiet = 0; quiet < 3;) {
            if (!game.CanTap("FeatureUnlockPopup/continueButton")) {
                game.Advance(0.1);
                quiet += 0.1;
                continue;
            }
            announced << game.Find<FeatureUnlockPopupGraphics>("FeatureUnlockPopup")->featureNameText->Text();
            game.Tap("FeatureUnlockPopup/continueButton");
            quiet = 0;
        }
        EXPECT_TRUE(announced.contains("The Patrol")) << announced.join(", ").toStdString();
        EXPECT_FALSE(game.Await(Get<IFeatureUnlockService>()->WillFeatureShowUnlock(FeatureUnlockName::Patrol)));
        EXPECT_TRUE(game.CanTap("patrolHubButton"));
        WriteWholeFile(closedAt, Time::UtcNow().toString(Qt::ISODateWithMs).toUtf8());
    });

    // Written and read with milliseconds, so none are lost; five hours are 18000 seconds on the
    // next launch's clock.
    options.now = QDateTime::fromString(ReadWholeFile(closedAt), Qt::ISODateWithMs).addSecs(5 * 3600);
    Launch([](GameHarness& game) {
        game.OpenCampaign();
        const auto patrol = Get<IPatrolEarningsService>();
        const int quick = patrol->GetAllRewardsQuantitiesByMinutes(120).front().Amount;
        game.Advance(0.5);
        game.Tap("patrolHubButton");
        game.RunUntil([&] { return game.CanTap("patrolClaimButton"); }, "the patrol popup");
        const auto due = patrol->GetAllCurrentRewardsQuantities();
        // The hour that the unlock grants, and the five hours away.
        EXPECT_EQ(Amounts(due), Amounts(patrol->GetAllRewardsQuantitiesByMinutes(60 + 300)));
        ASSERT_EQ(due.front().RewardIdEnum, SC);

        const double coins = Balance(Credits::SoftCurrency);
        DoubleTap(game, "patrolClaimButton");
        Collect(game);
        EXPECT_EQ(Balance(Credits::SoftCurrency), coins + due.front().Amount);
        EXPECT_FALSE(game.CanTap("patrolClaimButton"));

        // The game's own placeholder ad, then gems; each tapped twice.
        const auto quickEarning = [&](const QString& way) {
            game.Tap("patrolQuickButton");
            game.RunUntil([&] { return game.CanTap(way); }, "the quick earnings");
            DoubleTap(game, way);
            Collect(game);
        };
        quickEarning("patrolQuickFree");
        EXPECT_EQ(Balance(Credits::SoftCurrency), coins + due.front().Amount + quick);
        EXPECT_EQ(ClaimsUsed(game, TimedReward::QuickEarningAd, 3), 1);
        Get<ICredits>()->SetCredits(Credits::HardCurrency, 100, "test");
        quickEarning("patrolQuickPaid");
        EXPECT_EQ(Balance(Credits::SoftCurrency), coins + due.front().Amount + 2 * quick);
        EXPECT_EQ(Balance(Credits::HardCurrency), 80);
        EXPECT_EQ(ClaimsUsed(game, TimedReward::QuickEarningHc, 2), 1);
        EXPECT_EQ(ClaimsUsed(game, TimedReward::QuickEarningAd, 3), 1);
    });
}

// SceneOf works on plain rows, so no game is started. The scene's world is one less than the
// highest reached, which is the last one completed: 3 gives 2.
TEST(PatrolScene, ShowsTheSelectedHerosWorldOrTheSwordsmansWhileTheSelectedHeroHasCompletedNone) {
    const auto row = [](Character hero, int reached) {
        CharacterCampaignProgressionDao dao;
        dao.CharacterId = static_cast<int>(hero);
        dao.HighestWorldReached = reached;
        return dao;
    };
    using enum Character;
    // A witch who has reached world 1 has completed none, and a witch without a row counts the
    // same; both show the swordsman's world. The swordsman has nobody to fall back on: at world 1
    // he shows 0, even beside a witch at world 4.
    const struct {
        Character selected;
        std::vector<CharacterCampaignProgressionDao> rows;
        std::pair<Character, int> scene;
    } cases[] = {
        {Witch, {row(Swordsman, 3), row(Witch, 1)}, {Swordsman, 2}},
        {Witch, {row(Swordsman, 3), row(Witch, 2)}, {Witch, 1}},
        {Witch, {row(Swordsman, 2)}, {Swordsman, 1}},
        {Swordsman, {row(Swordsman, 1), row(Witch, 4)}, {Swordsman, 0}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PatrolSceneGraphics::SceneOf(test.selected, test.rows), test.scene)
            << EnumName(test.selected).toStdString() << " " << test.rows.size();
    }
}

}  // namespace
}  // namespace vellmoor
