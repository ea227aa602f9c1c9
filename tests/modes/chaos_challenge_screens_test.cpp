#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/rewards/generic_reward_spawner.h"
#include "hub/lower_hud/menu_button.h"
#include "modes/chaos_challenge/ui/chaos_challenge_graphics.h"
#include "modes/chaos_challenge/ui/chaos_challenge_info_graphics.h"
#include "modes/i_chaos_challenge_service.h"
#include "platform/services/outside_services.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "run/popups/end_run_rewards_screen_graphics.h"
#include "run/popups/popup_defeat_graphics.h"
#include "storage/i_persistent_data.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/kill_test.h"
#include "support/provide_assets.h"
#include "support/remote_values.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// Three packs: the first set in world 1 for both heroes and opened at world 2, the second set in world 2 for the
// swordsman alone (coming soon for the witch) and opened at world 3, the third opened at world 4.
constexpr auto kChallenges = R"({
    "ChaosChallengeConfig": {
        "type": "ChaosChallengeConfig",
        "ChaosChallengeEntries": [%1],
        "PackConfigs": ["@chaos-challenge/pack_1", "@chaos-challenge/pack_2", "@chaos-challenge/pack_3"]
    },
    "pack_1": {"type": "ChaosChallengePackConfig", "Id": "1", "WorldLocalizationKey": "world_1_name", "ChallengeIds": ["1-1", "1-2", "1-3"]},
    "pack_2": {"type": "ChaosChallengePackConfig", "Id": "2", "WorldLocalizationKey": "world_2_name", "ChallengeIds": ["2-1", "2-2", "2-3"]},
    "pack_3": {"type": "ChaosChallengePackConfig", "Id": "3", "WorldLocalizationKey": "world_3_name", "ChallengeIds": ["3-1", "3-2", "3-3"]}
})";

QString Entry(int pack, int number) {
    const QString world = QString("@progression/layouts/world_%1").arg(std::min(pack, 2));
    const QString layouts = pack == 2
                                ? QString(R"({"CharacterJob": "Swordsman", "ChallengeWorldConfig": "%1"})").arg(world)
                                : QString(R"({"CharacterJob": "Swordsman", "ChallengeWorldConfig": "%1"},
                                                   {"CharacterJob": "Witch", "ChallengeWorldConfig": "%1"})")
                                      .arg(world);
    return QString(R"({"Id": "%1-%2", "ChallengeSprite": "chaos-challenge/art/challenge_%1_%2", "starCount": %2,
                       "CharacterWorldConfig": [%3],
                       "CharacterStarterDeck": [{"CharacterJob": "Swordsman", "StarterDeck": [
                           "cards/config/swordsman/slash", "cards/config/swordsman/slash", "cards/config/swordsman/brace"]}]})")
        .arg(pack)
        .arg(number)
        .arg(layouts);
}

QString Remote() {
    QStringList challenges;
    for (int pack = 1; pack <= 3; ++pack) {
        for (int number = 1; number <= 3; ++number) {
            challenges << QString(R"({"Id": "%1-%2", "UnlockRule": {"WorldIndex": %3, "BattleIndex": -1},
                                      "RewardAmounts": [{"RewardId": "SC", "Amount": %4}]})")
                              .arg(pack)
                              .arg(number)
                              .arg(pack + 1)
                              .arg(100 * number);
        }
    }
    return QString(R"({"ChaosChallengeUnlockRule": {"WorldIndex": 2, "BattleIndex": -1},
                       "ChallengeRemoteConfigs": [%1]})")
        .arg(challenges.join(','));
}

void ProvideChallenges() {
    QStringList entries;
    for (int pack = 1; pack <= 3; ++pack) {
        for (int number = 1; number <= 3; ++number) entries << Entry(pack, number);
    }
    ProvideAssets("chaos-challenge", QString(kChallenges).arg(entries.join(',')).toUtf8());
    SetRemoteValue("ChaosChallenge", Remote());
}

QString Screen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

int Coins() {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
}

void DoubleTap(Harness& game, const QString& name) {
    game.RunUntil([&] { return game.CanTap(name); }, name);
    const QPointF point = *game.ReachablePoint(game.Find(name));
    game.TapAt(point);
    game.TapAt(point);
}

class ChallengeScreens : public GameTest {
protected:
    void SetUp() override { ProvideChallenges(); }

    ChaosChallengeGraphics& ScreenView() { return *FindAll<ChaosChallengeGraphics>().at(0); }

    void AwaitBuilt() {
        RunUntil([&] { return !FindAll<ChaosChallengeGraphics>().empty() && ScreenView().IsSetup(); }, "the packs");
        for (const auto& pack : ScreenView().Packs()) {
            for (const auto& cell : pack->Cells()) RunUntil([&] { return cell->IsSetup(); }, "a challenge cell");
        }
        Advance(1);
    }

    // A swordsman who has reached that world, on the challenge screen.
    void OpenChallengesAt(int world, Character hero = Character::Swordsman) {
        Boot();
        Await(Get<IProgressionManager>()->SetSelectedCharacter(hero));
        SetHighscore(*this, {.ReachedWorld = world, .ViewedWorld = world});
        OpenCampaign();
        Tap("challengeTab");
        AwaitBuilt();
    }

    PackGraphics& Pack(const QString& id) { return *Find<PackGraphics>("challengePack" + id); }
    ChallengeGraphics& Cell(const QString& id) { return *Find<ChallengeGraphics>("challenge" + id); }
    QString Shown(const QString& id) {
        const std::optional<ChallengeCellAction> action = Cell(id).Action();
        return action ? EnumName(*action) : "busy";
    }

    void Reopen() {
        Await(Get<IScreenFlowController>()->PushScreen(Screens::EmptyTransition));
        Await(ChaosChallengeGraphics::Open());
        AwaitBuilt();
    }

    void Complete(const QString& id) { Await(Get<IChaosChallengeService>()->TryToCompleteChallenge(id)); }
};

// At world 3 the swordsman has the first two packs open and the third locked. In an open pack only the first
// challenge can be played; the others wear the lock, and a tap on one shakes it and then lets it rest. The badge
// asks him to play; the witch at the same world finds the second pack coming soon.
TEST_F(ChallengeScreens, TheLowerBarOpensThePacksWithTheirLocks) {
    Boot();
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
    OpenCampaign();
    RunUntil([&] { return Find<MenuButton>("challengeTab")->IsNotificationActive(); }, "the challenge badge");
    Tap("challengeTab");
    AwaitBuilt();
    EXPECT_EQ(Screen(), Screens::ChaosChallenge);

    EXPECT_FALSE(Pack("1").IsLocked());
    EXPECT_EQ(Pack("1").packTitleText->Text(), "Mosswood");
    EXPECT_EQ(Shown("1-1"), "Play");
    EXPECT_TRUE(Cell("1-1").alert->isVisible());
    EXPECT_EQ(Cell("1-1").lockedDisclaimerAnimator->CurrentState(), ChallengeGraphics::UnlockingAnimation);
    EXPECT_EQ(Shown("1-2"), "Locked");
    EXPECT_TRUE(Cell("1-2").lockOverlay->isVisible());
    EXPECT_FALSE(Cell("1-2").alert->isVisible());
    EXPECT_TRUE(Cell("1-2").lockedDisclaimerAnimator->CurrentState().isEmpty()) << "A locked cell plays nothing yet";
    EXPECT_EQ(Shown("2-1"), "Play");
    EXPECT_TRUE(Pack("3").IsLocked());
    EXPECT_TRUE(Pack("3").Cells().empty());
    EXPECT_EQ(Pack("3").lockedText->Text(), Localize("bounty_unlock_pack_text") + '\n' + Localize("world_3_name"));

    Tap("challenge1-2");
    EXPECT_EQ(Cell("1-2").lockedDisclaimerAnimator->CurrentState(), ChallengeGraphics::LockedFeedbackAnimation);
    Advance(0.3);
    Tap("challenge1-2");
    Advance(0.3);
    EXPECT_EQ(Cell("1-2").lockedDisclaimerAnimator->CurrentState(), ChallengeGraphics::LockedFeedbackAnimation)
        << "A tap during the feedback plays it again from the start";
    Advance(1.5);
    EXPECT_EQ(Cell("1-2").lockedDisclaimerAnimator->CurrentState(), ChallengeGraphics::LockedIdleAnimation);
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::ChaosChallengeInfoPopup));

    Await(Get<IProgressionManager>()->SetSelectedCharacter(Character::Witch));
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
    Reopen();
    EXPECT_TRUE(Pack("2").IsLocked());
    EXPECT_EQ(Pack("2").lockedText->Text(), Localize("bounty_coming_soon_text"));
    EXPECT_EQ(Shown("1-1"), "Play");
}

// Below world 2 the tab stays locked.
TEST_F(ChallengeScreens, TheTabIsLockedUntilTheModeOpens) {
    Boot();
    SetHighscore(*this, {.ReachedWorld = 1, .ViewedWorld = 1});
    OpenCampaign();
    Advance(1);
    EXPECT_FALSE(CanTap("challengeTab"));
    EXPECT_FALSE(Find<MenuButton>("challengeTab")->IsNotificationActive());
}

// A completed challenge offers its claim. A double tap pays once, the figure cheers, and the cell then opens the
// challenge again; the next challenge of the pack loses its lock with an animation that plays only once, and a
// rebuilt screen shows the claim as done.
TEST_F(ChallengeScreens, AClaimPaysOnceAndTheNextChallengeOpensOnce) {
    OpenChallengesAt(3);
    Complete("1-1");
    Reopen();
    EXPECT_EQ(Shown("1-1"), "Claim");
    EXPECT_EQ(Cell("1-1").stateText->Text(), Localize("bounty_claim_text"));
    EXPECT_EQ(Shown("1-2"), "Play");
    EXPECT_EQ(Cell("1-2").lockedDisclaimerAnimator->CurrentState(), ChallengeGraphics::UnlockingAnimation);
    EXPECT_TRUE(Get<IPersistentData>()->GetValue<bool>("challenge_1-2_has_seen_unlock"));

    const int coins = Coins();
    DoubleTap(*this, "challenge1-1");
    EXPECT_EQ(Find<Figure>("challengeMercenary")->CurrentState(), ChallengeCharacterGraphics::ClaimRewardAnimation);
    RunUntil([&] { return CanTap("collectRewards"); }, "the rewards");
    Tap("collectRewards");
    RunUntil([&] { return !Cell("1-1").IsClaiming(); }, "the claim");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::ChaosChallengeInfoPopup));
    EXPECT_EQ(Shown("1-1"), "Play");
    EXPECT_EQ(Cell("1-1").stateText->Text(), Localize("bounty_claimed_text"));
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());

    Reopen();
    EXPECT_EQ(Cell("1-1").stateText->Text(), Localize("bounty_claimed_text"));
    EXPECT_FALSE(Cell("1-2").lockOverlay->isVisible());
    EXPECT_NE(Cell("1-2").lockedDisclaimerAnimator->CurrentState(), ChallengeGraphics::UnlockingAnimation);
    EXPECT_EQ(Coins(), coins + 100);
}

// With every challenge of the first pack claimed, the list opens scrolled on to the second.
TEST_F(ChallengeScreens, TheListOpensAtThePackStillToPlay) {
    OpenChallengesAt(3);
    EXPECT_EQ(ScreenView().scroll->Offset(), 0);
    for (const QString id : {"1-1", "1-2", "1-3"}) {
        Complete(id);
        const Task<> claim = Get<IChaosChallengeService>()->TryToClaimChallenge(id);
        Tap("collectRewards");
        Await(claim);
    }
    Reopen();
    EXPECT_GT(ScreenView().scroll->Offset(), Pack("1").height() / 2);
}

// A back press during a claim's animation leaves the screen with the claim paid once and touch free.
TEST_F(ChallengeScreens, ABackPressDuringAClaimLeavesTouchFree) {
    OpenChallengesAt(3);
    Complete("1-1");
    Reopen();
    const int coins = Coins();
    Tap("challenge1-1");
    Back();
    Advance(0.2);
    Back();
    RunUntil([] { return Screen() == Screens::WorldSelector; }, "the campaign screen");
    Advance(1);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked()) << DescribeState().toStdString();
}

// While the packs are built the back key does nothing; once they are, it leads to the campaign screen.
TEST_F(ChallengeScreens, TheBackKeyWaitsForThePacks) {
    Boot();
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
    OpenCampaign();
    Tap("challengeTab");
    RunUntil([&] { return !FindAll<ChaosChallengeGraphics>().empty(); }, "the challenge screen");
    ASSERT_FALSE(ScreenView().IsSetup());
    Back();
    Step(2);
    EXPECT_EQ(Screen(), Screens::ChaosChallenge);
    EXPECT_EQ(Get<IScreenFlowController>()->GetPopupCount(), 0);
    AwaitBuilt();
    Back();
    RunUntil([] { return Screen() == Screens::WorldSelector; }, "the campaign screen");
}

// The explanation opens by itself on the first visit only; the help button shows it again.
TEST_F(ChallengeScreens, TheExplanationOpensOnTheFirstVisitAndOnHelp) {
    Boot();
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
    OpenCampaign();
    Await(Get<ITutorialService>()->ResetSeen(TutorialKey::ChaosRiftExplanation));
    Tap("challengeTab");
    RunUntil([&] { return Find("TutorialBase"); }, "the explanation");
    while (Find("TutorialBase")) {
        Tap("nextButton");
        Advance(1);
    }
    EXPECT_EQ(Screen(), Screens::ChaosChallenge);
    Reopen();
    Advance(1);
    EXPECT_FALSE(Find("TutorialBase"));
    Tap("challengeHelpButton");
    RunUntil([&] { return Find("TutorialBase"); }, "the explanation again");
}

// The info popup shows the challenge's texts, its three-card deck and its rewards, collected once claimed. A double
// tap on play leaves the button dead at once and starts one run of the challenge.
TEST_F(ChallengeScreens, PlayStartsTheChallengeOnceOnADoubleTap) {
    OpenChallengesAt(3);
    Tap("challenge1-1");
    RunUntil([&] { return FindAll<ChaosChallengeInfoGraphics>().size() == 1; }, "the info popup");
    auto& popup = *FindAll<ChaosChallengeInfoGraphics>().at(0);
    RunUntil([&] { return popup.IsViewSetup(); }, "the popup's view");
    EXPECT_EQ(popup.titleText->Text(), Localize("bounty_W01_01_title"));
    EXPECT_EQ(popup.effectsText->Text(), Localize("bounty_W01_01_conditions"));
    EXPECT_EQ(popup.deckViewerGenericGraphics->Cards().size(), 3);
    EXPECT_EQ(popup.rewardSpawner->Items().size(), 1);
    EXPECT_FALSE(popup.AreRewardsCollected());

    DoubleTap(*this, "challengePlayButton");
    EXPECT_FALSE(popup.playButton->IsInteractable());
    RunUntil([] { return Screen() == Screens::CombatScene; }, "the challenge's battle");
    const auto progression = Get<IProgressionManager>();
    EXPECT_EQ(progression->GetCurrentCombatMode(), CombatModeType::ChaosChallenge);
    EXPECT_EQ(progression->GetRunProgression(CombatModeType::ChaosChallenge).CurrentRunWorld, 1);
}

// A challenge's run, left by the defeat popup's menu button or by the end of the run, ends on the challenge screen.
TEST_F(ChallengeScreens, TheWaysOutOfAChallengesRunLeadBackToTheChallenges) {
    OpenChallengesAt(3);
    const std::vector<std::pair<std::function<Task<>()>, QString>> waysOut = {
        {[] { return PopupDefeatGraphics::Open(); }, "mapButton"},
        {[] { return EndRunRewardsScreenGraphics::Open(false, false); }, "leaveButton"},
    };
    for (const auto& [open, button] : waysOut) {
        Await(Get<IChaosChallengeService>()->StartChallenge("1-1"));
        RunUntil([] { return Screen() == Screens::CombatScene; }, "the challenge's battle");
        Advance(2);
        Await(open());
        Tap(button);
        RunUntil([] { return Screen() == Screens::ChaosChallenge; }, "the challenge screen by " + button);
        AwaitBuilt();
        EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    }
}

// A claimed challenge opens once however often it is asked for, shows its prize collected and can be played again.
TEST_F(ChallengeScreens, AClaimedChallengeShowsItsRewardsCollected) {
    OpenChallengesAt(3);
    Complete("1-1");
    const Task<> claim = Get<IChaosChallengeService>()->TryToClaimChallenge("1-1");
    Tap("collectRewards");
    Await(claim);
    Reopen();
    // A second opening while the first is on its way does nothing.
    const ChaosChallengeEntry entry = *Get<IChaosChallengeService>()->ChaosChallengeConfig().GetEntry("1-1");
    ChaosChallengeInfoGraphics::Open(entry);
    ChaosChallengeInfoGraphics::Open(entry);
    RunUntil([&] { return FindAll<ChaosChallengeInfoGraphics>().size() == 1; }, "the info popup");
    auto& popup = *FindAll<ChaosChallengeInfoGraphics>().at(0);
    RunUntil([&] { return popup.IsViewSetup(); }, "the popup's view");
    EXPECT_EQ(Get<IScreenFlowController>()->GetPopupCount(), 1);
    EXPECT_TRUE(popup.AreRewardsCollected());
    EXPECT_TRUE(popup.rewardSpawner->Items().at(0)->claimedOverlay->isVisible());
    RunUntil([&] { return CanTap("challengePlayButton"); }, "play, which a claim leaves on");
}

// The second pack's world is a download. Offline the popup says so, play comes back to life, and the screen goes on
// working: the popup closes and another challenge opens.
TEST_F(ChallengeScreens, AWorldNotOnTheDeviceSaysItCannotOfflineAndIsFetchedOnline) {
    OpenChallengesAt(3);
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    Tap("challenge2-1");
    Tap("challengePlayButton");
    Tap("okButton");
    RunUntil([&] { return CanTap("challengePlayButton"); }, "play to come back");
    EXPECT_EQ(Screen(), Screens::ChaosChallenge);
    Back();
    RunUntil([&] { return FindAll<ChaosChallengeInfoGraphics>().empty(); }, "the popup to close");
    Tap("challenge1-1");
    RunUntil([&] { return CanTap("challengePlayButton"); }, "the first challenge's info");
    Back();
    RunUntil([&] { return FindAll<ChaosChallengeInfoGraphics>().empty(); }, "the popup to close");

    // Online, the same play fetches the world behind the download popup, and the challenge's run starts.
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Working);
    Tap("challenge2-1");
    Tap("challengePlayButton");
    RunUntil([] { return Get<IScreenFlowController>()->IsPopupOpen("DownloadingPopup"); }, "the download popup");
    RunUntil([] { return Screen() == Screens::CombatScene; }, "the challenge's run");
    EXPECT_EQ(Get<IProgressionManager>()->GetCurrentCombatMode(), CombatModeType::ChaosChallenge);
}

using ChallengeScreensRestart = KillTest;

// The game is killed on frames after a claim's tap: at the next start the cell and the coins agree, and a claim
// still owed is paid once by a tap.
TEST_F(ChallengeScreensRestart, AKillDuringAClaimPaysItOnce) {
    int claimedCount = 0;
    for (const int frames : {0, 10, 30, 60, 150}) {
        SCOPED_TRACE(QString("%1 frames").arg(frames).toStdString());
        UseFolder(QString::number(frames));
        const auto open = [](GameHarness& game) {
            ProvideChallenges();
            game.Boot();
            SetHighscore(game, {.ReachedWorld = 3, .ViewedWorld = 3});
            game.OpenCampaign();
            game.Tap("challengeTab");
            game.RunUntil([&] { return !game.FindAll<ChaosChallengeGraphics>().empty(); }, "the challenge screen");
            game.RunUntil([&] { return game.FindAll<ChaosChallengeGraphics>().at(0)->IsSetup(); }, "the packs");
            game.Advance(1);
        };
        const auto shown = [](GameHarness& game) {
            return game.Find<ChallengeGraphics>("challenge1-1")->Action().value_or(ChallengeCellAction::Locked);
        };
        Launch([&](GameHarness& game) {
            ProvideChallenges();
            game.Boot();
            game.Await(Get<IChaosChallengeService>()->TryToCompleteChallenge("1-1"));
            Keep("coins", Coins());
        });
        KillAfter(frames, [&](GameHarness& game) {
            open(game);
            game.Tap("challenge1-1");
        });
        const int before = Kept("coins").toInt();
        Launch([&](GameHarness& game) {
            open(game);
            const bool claimed = shown(game) == ChallengeCellAction::Play;
            if (claimed) Keep("claimed", true);
            EXPECT_EQ(Coins(), before + (claimed ? 100 : 0));
            if (!claimed) {
                EXPECT_EQ(shown(game), ChallengeCellAction::Claim);
                game.Tap("challenge1-1");
                game.RunUntil([&] { return game.CanTap("collectRewards"); }, "the rewards");
                game.Tap("collectRewards");
                game.RunUntil([&] { return shown(game) == ChallengeCellAction::Play; }, "the claim");
            }
            EXPECT_EQ(Coins(), before + 100);
            EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
        });
        claimedCount += WasKept("claimed");
    }
    // The kills fall before the pay-out and after it.
    EXPECT_GT(claimedCount, 0);
    EXPECT_LT(claimedCount, 5);
}

TEST(ChallengeInfoTexts, KeysCarryThePackAndTheNumberInTwoDigits) {
    const std::vector<std::pair<QString, std::optional<QStringList>>> cases = {
        {"2-3", QStringList{"bounty_W02_03_title", "bounty_W02_03_description", "bounty_W02_03_conditions"}},
        {"10-1", QStringList{"bounty_W10_01_title", "bounty_W10_01_description", "bounty_W10_01_conditions"}},
        {"2", std::nullopt},
        {"2-x", std::nullopt},
        {"1-2-3", std::nullopt},
    };
    for (const auto& [id, keys] : cases) EXPECT_EQ(ChaosChallengeInfoGraphics::TextKeys(id), keys) << id.toStdString();
}

}  // namespace
}  // namespace vellmoor
