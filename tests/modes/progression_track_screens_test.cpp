#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "heroes/i_player_info_service.h"
#include "hub/lower_hud/menu_button.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track/ui/progression_track_graphics.h"
#include "modes/progression_track/ui/track_upgrade_cell_graphics.h"
#include "modes/progression_track/ui/track_upgrade_tooltip_graphics.h"
#include "platform/records/json.h"
#include "run/i_progression_manager.h"
#include "storage/i_cloud_save_service.h"
#include "support/counting_cloud.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/kill_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// The swordsman's lane of these tests: two runes open from world 1, one from world 2, and one shut until world 9.
// The witch has a lane of one rune.
// The runes' prices come from the shipped library: 60 for the first, 90 for the second.
constexpr int kFirstPrice = 60;
constexpr int kSecondPrice = 90;

void ConfigureLane(int runsBeforeUnlock = 0) {
    ProgressionTrackRemoteConfig config;
    config.TrackUnlock = {.RunsBeforeUnlock = runsBeforeUnlock, .UnlockRule = {.WorldIndex = 1, .BattleIndex = -1}};
    config.TrackLanes.push_back(
        {.Character = Character::Swordsman,
         .Sections = {{.UnlockRule = {1, -1}, .UpgradeIds = {"swordsman-attack-1", "swordsman-health-1"}},
                      {.UnlockRule = {2, -1}, .UpgradeIds = {"swordsman-defense-1"}},
                      {.UnlockRule = {9, -1}, .UpgradeIds = {"swordsman-attack-2"}}}});
    config.TrackLanes.push_back(
        {.Character = Character::Witch, .Sections = {{.UnlockRule = {1, -1}, .UpgradeIds = {"witch-attack-1"}}}});
    SetRemoteValue(ProgressionTrackRemoteConfig::kRemoteKey, JsonText(ToJson(config)));
}

void SetCoins(double coins) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, coins, "test");
}

double Coins() {
    return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
}

ProgressionTrackGraphics& Screen(Harness& game) {
    game.RunUntil([&] { return !game.FindAll<ProgressionTrackGraphics>().empty(); }, "the track screen");
    return *game.FindAll<ProgressionTrackGraphics>().front();
}

// The runes in lane order, from 1.
TrackUpgradeCellGraphics& Rune(Harness& game, int number) {
    int counted = 0;
    for (const auto& section : Screen(game).Sections()) {
        for (const auto& cell : section->Cells()) {
            if (++counted == number) return *cell;
        }
    }
    throw std::out_of_range("No rune " + std::to_string(number));
}

QString States(Harness& game) {
    QStringList states;
    for (const auto& section : Screen(game).Sections()) {
        for (const auto& cell : section->Cells()) states << EnumName(cell->State());
    }
    return states.join(' ');
}

// From the campaign screen, by the menu bar's tab, with the view come to rest.
void OpenTrackByTab(Harness& game) {
    game.Tap("trackTab");
    Screen(game);
    game.RunUntil([&] { return !Get<IScreenFlowController>()->IsInTransition(); }, "the screen to be pushed");
    game.Advance(0.5);
}

void OpenTooltip(Harness& game, int number) {
    TrackUpgradeCellGraphics& cell = Rune(game, number);
    game.Tap(cell.button);
    game.Advance(0.1);
    ASSERT_TRUE(cell.upgradeTooltip->isVisible());
}

void AwaitClaimed(Harness& game, int number) {
    TrackUpgradeCellGraphics& cell = Rune(game, number);
    game.RunUntil([&] { return cell.State() == TrackUpgradeState::Claimed && !cell.IsClaiming(); }, "the claim");
    game.Advance(0.2);
}

bool Owns(const QString& id) {
    const TrackSectionCacheList sections = Get<IProgressionTrackService>()->GetTrackSectionCachesForCurrentCharacter();
    for (const TrackSectionCache& section : *sections)
        for (const TrackUpgradeCache& rune : section.UpgradeCaches)
            if (rune.Config->UpgradeId() == id) return rune.Owned();
    return false;
}

class TrackScreen : public GameTest {
protected:
    void SetUp() override { ConfigureLane(); }

    void OpenAt(int world, double coins) {
        Boot();
        SetHighscore(*this, {.ReachedWorld = world, .ViewedWorld = world});
        OpenCampaign();
        SetCoins(coins);
        OpenTrackByTab(*this);
    }
};

// The lane as it opens: the first rune to buy and its badge, the rest waiting, the shut section dimmed under the
// line, the view at the foot of the track and no band. A double tap on buy pays once; the claim holds touch until
// the next rune is open; the last rune of the first section opens the first of the next, whose number carries on.
TEST_F(TrackScreen, RunesAreBoughtOnceEachInLaneOrderAcrossTheSections) {
    OpenAt(3, kFirstPrice + kSecondPrice + 5);
    ProgressionTrackGraphics& screen = Screen(*this);
    EXPECT_EQ(States(*this), "Available Blocked Blocked Blocked");
    EXPECT_TRUE(Rune(*this, 1).alert->isVisible());
    EXPECT_FALSE(Rune(*this, 2).alert->isVisible());
    EXPECT_EQ(Rune(*this, 3).UpgradeIndex(), 3);
    ASSERT_EQ(screen.Sections().size(), 3u);
    EXPECT_FALSE(screen.Sections()[0]->borderLine->isVisible());
    EXPECT_TRUE(screen.Sections()[1]->borderLine->isVisible());
    EXPECT_TRUE(screen.Sections()[2]->lockedLook->isVisible());
    EXPECT_FALSE(screen.Sections()[1]->lockedLook->isVisible());
    EXPECT_FALSE(screen.stretchedBackground->isVisible());
    EXPECT_DOUBLE_EQ(screen.scrollRect->Offset(), screen.scrollRect->MaxOffset());
    EXPECT_EQ(SentEvents("progtrail_opened").size(), 1u);
    // A rune that waits shows what it gives, and is not for sale.
    OpenTooltip(*this, 2);
    EXPECT_FALSE(Rune(*this, 2).upgradeTooltip->buyButton->isVisible());
    TapAt(QPointF(20, 500));
    Advance(0.1);

    const auto heroStats = Get<IPlayerInfoService>();
    const int attack = Await(heroStats->GetPlayerStat(AttributeType::Attack));
    OpenTooltip(*this, 1);
    QQuickItem* buy = Rune(*this, 1).upgradeTooltip->buyButton;
    const QPointF point = buy->mapToScene(buy->boundingRect().center());
    TapAt(point);
    TapAt(point);
    EXPECT_TRUE(Get<ITouchBlockerService>()->IsBlocked()) << "Touch waits for the claim";
    AwaitClaimed(*this, 1);
    EXPECT_EQ(Coins(), kSecondPrice + 5);
    EXPECT_EQ(Await(heroStats->GetPlayerStat(AttributeType::Attack)),
              attack + Rune(*this, 1).UpgradeConfig()->UpgradeIncreasedAmount())
        << "The hero's attack in battle";
    EXPECT_EQ(States(*this), "Claimed Available Blocked Blocked");
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    OpenTooltip(*this, 1);
    EXPECT_FALSE(Rune(*this, 1).upgradeTooltip->buyButton->isVisible()) << "A rune owned is not for sale";
    TapAt(QPointF(20, 500));
    Advance(0.1);
    RunUntil([&] { return !screen.IsBackgroundMoving(); }, "the band");
    EXPECT_TRUE(screen.stretchedBackground->isVisible());
    const QQuickItem& first = Rune(*this, 1);
    const qreal bandTop = screen.stretchedBackground->mapToScene(QPointF(0, 0)).y();
    EXPECT_NEAR(bandTop, first.mapToScene(first.boundingRect().center()).y(), 1);

    OpenTooltip(*this, 2);
    Tap(Rune(*this, 2).upgradeTooltip->buyButton);
    AwaitClaimed(*this, 2);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(States(*this), "Claimed Claimed Available Blocked");
    EXPECT_TRUE(Owns("swordsman-attack-1"));
    EXPECT_TRUE(Owns("swordsman-health-1"));
    EXPECT_EQ(SentEvents("progtrail_stats_upgraded").size(), 2u);
    // The next rune is beyond the coins left: the bar's badge goes.
    RunUntil([&] { return !Find<MenuButton>("trackTab")->IsNotificationActive(); }, "the tab's badge to go");
}

class TrackTab : public GameTest {
protected:
    // The shipped lanes, world 3 reached, with the first four runes owned.
    void OwnFourRunes() {
        OpenCampaign();
        SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
        for (int run = 0; run < 3; ++run) Await(Get<IProgressionManager>()->IncrementCharacterRuns());
        const auto track = Get<IProgressionTrackService>();
        const TrackSectionCacheList sections = track->GetTrackSectionCachesForCurrentCharacter();
        int given = 0;
        for (const TrackSectionCache& section : *sections)
            for (const TrackUpgradeCache& rune : section.UpgradeCaches)
                if (given++ < 4) Await(track->GiveUpgrade(Character::Swordsman, rune.Config->UpgradeId()));
    }
};

// On the shipped lanes, with four runes owned: the view opens with the last of them low in it, the runes to come
// above, and the band rising to its middle.
TEST_F(TrackTab, OpensOnTheLastRuneBought) {
    OwnFourRunes();
    Tap("storeTab");
    RunUntil([&] { return CanTap("trackTab"); }, "the track tab");
    OpenTrackByTab(*this);
    ProgressionTrackGraphics& screen = Screen(*this);
    ASSERT_EQ(screen.TryGetLastClaimedCellGraphics(), &Rune(*this, 4));
    EXPECT_EQ(Rune(*this, 5).State(), TrackUpgradeState::Available);
    const ScrollView& view = *screen.scrollRect;
    ASSERT_GT(view.Offset(), 0) << "The view is not at either end";
    ASSERT_LT(view.Offset(), view.MaxOffset());
    const QQuickItem& last = Rune(*this, 4);
    EXPECT_NEAR(view.mapFromItem(&last, QPointF(0, 0)).y(), 0.7 * view.height(), 1);
    EXPECT_TRUE(screen.stretchedBackground->isVisible());
    EXPECT_NEAR(screen.stretchedBackground->mapToScene(QPointF(0, 0)).y(),
                last.mapToScene(last.boundingRect().center()).y(), 1);
}

// A rune at the very top of the view opens its tooltip below it, with the buy button inside the view and taken by a
// tap; one low in the view still opens above it.
TEST_F(TrackTab, ARuneAtTheTopOfTheViewIsBoughtThroughATooltipBelowIt) {
    OwnFourRunes();
    SetCoins(100000);
    Tap("storeTab");
    RunUntil([&] { return CanTap("trackTab"); }, "the track tab");
    OpenTrackByTab(*this);
    ScrollView& view = *Screen(*this).scrollRect;
    TrackUpgradeCellGraphics& rune = Rune(*this, 5);
    ASSERT_EQ(rune.State(), TrackUpgradeState::Available);
    const QRectF inView = view.mapRectToScene(view.boundingRect());

    const auto opensAbove = [&](qreal top) {
        view.SetOffset(view.Offset() + view.mapFromItem(&rune, QPointF(0, 0)).y() - top);
        Advance(0.3);
        EXPECT_NEAR(view.mapFromItem(&rune, QPointF(0, 0)).y(), top, 1) << "The view scrolls that far";
        Tap(rune.button);
        Advance(0.1);
        const QQuickItem* buy = rune.upgradeTooltip->buyButton;
        EXPECT_TRUE(inView.contains(buy->mapRectToScene(buy->boundingRect()))) << "with the rune at " << top;
        return rune.upgradeTooltip->y() < 0;
    };
    EXPECT_TRUE(opensAbove(0.6 * view.height()));
    TapAt(QPointF(20, 500));
    Advance(0.1);
    ASSERT_FALSE(rune.upgradeTooltip->isVisible());
    EXPECT_FALSE(opensAbove(0));
    Tap(rune.upgradeTooltip->buyButton);
    AwaitClaimed(*this, 5);
}

// The tab stays locked while the hero has started too few runs, and opens on the next screen that the bar is made for
// once the hero has.
TEST_F(TrackTab, IsLockedUntilTheTrackOpens) {
    ConfigureLane(2);
    OpenCampaign();
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
    SetCoins(500);
    MenuButton& tab = *Find<MenuButton>("trackTab");
    Advance(0.5);
    EXPECT_FALSE(tab.button->IsInteractable());
    EXPECT_FALSE(tab.IsNotificationActive());
    TapAt(tab.mapToScene(tab.boundingRect().center()));
    Advance(1);
    EXPECT_EQ(Get<IScreenFlowController>()->GetCurrentScreenName(), Screens::WorldSelector);

    for (int run = 0; run < 2; ++run) Await(Get<IProgressionManager>()->IncrementCharacterRuns());
    Tap("storeTab");
    RunUntil([&] { return CanTap("trackTab"); }, "the track tab to open");
    RunUntil([&] { return Find<MenuButton>("trackTab")->IsNotificationActive(); }, "the tab's badge");
    OpenTrackByTab(*this);
    EXPECT_EQ(States(*this), "Available Blocked Blocked Blocked");
}

// The badge and the price's colour turn at the price exactly. Short of coins, buy offers the coins that are lacking
// and takes nothing; the button lives again once the offer is shown.
TEST_F(TrackScreen, ShortOfCoinsTheBuyButtonOffersWhatIsLacking) {
    OpenAt(3, kFirstPrice);
    EXPECT_TRUE(Rune(*this, 1).alert->isVisible());
    OpenTooltip(*this, 1);
    TrackUpgradeTooltipGraphics& tooltip = *Rune(*this, 1).upgradeTooltip;
    EXPECT_EQ(tooltip.buttonLabel->Text(), Localize("progression_default_buy_button", QString::number(kFirstPrice)))
        << "The price in plain digits, in the colour of the button";
    TapAt(QPointF(20, 500));
    Advance(0.1);
    EXPECT_FALSE(tooltip.isVisible()) << "A touch outside the button closes it";

    SetCoins(kFirstPrice - 0.5);
    Rune(*this, 1).UpdateVisualsAccordingToState();
    EXPECT_FALSE(Rune(*this, 1).alert->isVisible());
    OpenTooltip(*this, 1);
    EXPECT_TRUE(tooltip.buttonLabel->Text().contains("<color"));
    Tap(tooltip.buyButton);
    RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::NotEnoughScPopup); }, "the shortage");
    EXPECT_DOUBLE_EQ(Coins(), kFirstPrice - 0.5);
    EXPECT_FALSE(tooltip.IsProcessingPurchase());
    RunUntil([] { return !Get<ITouchBlockerService>()->IsBlocked(); }, "touch to be free once the popup is open");
    EXPECT_EQ(States(*this), "Available Blocked Blocked Blocked");
}

// Coins bought in the shortage popup: the popup's close closes the tooltip, the rune is still to buy, and its badge
// now shows.
TEST_F(TrackScreen, CoinsBoughtInTheShortageLightTheRunesBadge) {
    OpenAt(3, 10);
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 1000, "test");
    EXPECT_FALSE(Rune(*this, 1).alert->isVisible());
    OpenTooltip(*this, 1);
    TrackUpgradeTooltipGraphics& tooltip = *Rune(*this, 1).upgradeTooltip;
    Tap(tooltip.buyButton);
    const auto flow = Get<IScreenFlowController>();
    RunUntil([&] { return flow->IsPopupOpen(Screens::NotEnoughScPopup) && CanTap("buyHc"); }, "the shortage");
    Advance(1);
    Tap("buyHc");
    const auto anyPopup = [&] {
        return flow->IsPopupOpen(Screens::NotEnoughScPopup) || flow->IsPopupOpen(Screens::PurchaseSuccess) ||
               flow->IsPopupOpen(Screens::UseCurrencyConfirmationPopup);
    };
    for (int turn = 0; turn < 40 && anyPopup(); ++turn) {
        if (CanTap("actionHc")) {
            Tap("actionHc");
        } else if (CanTap("okButton")) {
            Tap("okButton");
        }
        Advance(0.5);
    }
    ASSERT_FALSE(anyPopup()) << DescribeState().toStdString();
    Advance(1);
    EXPECT_GE(Coins(), kFirstPrice);
    EXPECT_FALSE(tooltip.isVisible());
    EXPECT_TRUE(Rune(*this, 1).alert->isVisible());
    EXPECT_EQ(States(*this), "Available Blocked Blocked Blocked");
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

// A rune that was given behind the screen's back (the testers' panel) is not stored again: its price goes back, the
// tooltip stays open with the press still handled, and once it has closed the button can be pressed again.
TEST_F(TrackScreen, ARuneThatIsNotStoredGivesThePriceBack) {
    OpenAt(3, 500);
    ASSERT_TRUE(Await(Get<IProgressionTrackService>()->GiveUpgrade(Character::Swordsman, "swordsman-attack-1")));
    ExpectError("not stored");
    OpenTooltip(*this, 1);
    TrackUpgradeTooltipGraphics& tooltip = *Rune(*this, 1).upgradeTooltip;
    Tap(tooltip.buyButton);
    RunUntil([&] { return !Logged("not stored").isEmpty(); }, "the purchase to fail");
    Step(10);
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(tooltip.isVisible());
    EXPECT_TRUE(tooltip.IsProcessingPurchase());
    EXPECT_FALSE(tooltip.buyButton->IsInteractable());
    EXPECT_FALSE(Rune(*this, 1).IsClaiming());

    TapAt(QPointF(20, 500));
    Advance(0.1);
    EXPECT_FALSE(tooltip.isVisible());
    EXPECT_FALSE(tooltip.IsProcessingPurchase());
    OpenTooltip(*this, 1);
    EXPECT_TRUE(tooltip.buyButton->IsInteractable());
}

// The back key during the claim leaves for the campaign: the rune is paid once and kept, touch is free, and leaving
// after a purchase asks for one upload, four seconds on. Leaving without one asks for none.
TEST_F(TrackScreen, LeavingDuringTheClaimFreesTouchAndUploadsOnce) {
    OpenAt(3, 200);
    const auto cloud = std::make_shared<CountingCloud>();
    GameServices::RegisterService<ICloudSaveService>(cloud);
    Back();
    RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::WorldSelector; },
             "the campaign");
    EXPECT_TRUE(cloud->delays.empty());

    OpenTrackByTab(*this);
    OpenTooltip(*this, 1);
    Tap(Rune(*this, 1).upgradeTooltip->buyButton);
    RunUntil([&] { return Rune(*this, 1).IsClaiming(); }, "the claim");
    Back();
    RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::WorldSelector; },
             "the campaign");
    RunUntil([&] { return CanTap("startAdventureButton"); }, "the campaign to take touches");
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked()) << DescribeState().toStdString();
    EXPECT_EQ(Coins(), 200 - kFirstPrice);
    EXPECT_TRUE(Owns("swordsman-attack-1"));
    EXPECT_THAT(cloud->delays, testing::ElementsAre(4));
}

using TrackScreenRestart = KillTest;

// The game is killed on frames after the buy: at the next start the rune is owned and paid for, or neither, and
// touch is free on the track.
TEST_F(TrackScreenRestart, AKillDuringAPurchaseChargesOnlyForAnOwnedRune) {
    int owned = 0;
    const std::vector<int> kills{0, 1, 2, 4, 8, 30};
    // 0: the tap has been taken, and no frame has run since.
    for (const int frames : kills) {
        SCOPED_TRACE(QString("%1 frames").arg(frames).toStdString());
        UseFolder(QString::number(frames));
        Launch([&](GameHarness& game) {
            ConfigureLane();
            game.Boot();
            SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3});
            SetCoins(300);
        });
        KillAfter(frames, [&](GameHarness& game) {
            ConfigureLane();
            game.OpenCampaign();
            OpenTrackByTab(game);
            OpenTooltip(game, 1);
            QQuickItem* buy = Rune(game, 1).upgradeTooltip->buyButton;
            const QPointF point = buy->mapToScene(buy->boundingRect().center());
            game.Press(point);
            game.Release(point);
        });
        Launch([&](GameHarness& game) {
            ConfigureLane();
            game.OpenCampaign();
            OpenTrackByTab(game);
            const bool claimed = Rune(game, 1).State() == TrackUpgradeState::Claimed;
            if (claimed) Keep("owned", true);
            EXPECT_EQ(Coins(), claimed ? 300 - kFirstPrice : 300);
            EXPECT_EQ(Rune(game, 2).State(), claimed ? TrackUpgradeState::Available : TrackUpgradeState::Blocked);
            EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
        });
        owned += WasKept("owned");
    }
    // The kills fall before the purchase is saved and after it.
    EXPECT_GT(owned, 0);
    EXPECT_LT(owned, static_cast<int>(kills.size()));
}

}  // namespace
}  // namespace vellmoor
