/*
 * Walks through the main menu, the campaign with its world carousel, the tutorials, the chapter
 * chests and the lower menu bar, as a player would. Most cases first write progress straight into
 * the saved run or the high score, then open a screen and check what is shown, stored and logged.
 * Many of them interrupt or repeat an action, by a double tap, the back key, a failing service or
 * a lost network, and check that the screen still works afterwards. Cases that need a launch of
 * their own use the restart fixture, and the others share one that boots in SetUp.
 */
#include "core/audio/sound_names.h"
#include "economy/i_credits.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/campaign/campaign_screen_tutorials.h"
#include "hub/lower_hud/lower_hud_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "idle/i_timed_reward_service.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "modes/i_chapter_chest_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "platform/assets/archive.h"
#include "platform/services/outside_services.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/text/label.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/progression_config.h"
#include "run/world_progression_config.h"
#include "storage/i_persistent_data.h"
#include "store/i_daily_store_offer_pool_service.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/sent_events.h"
#include "support/sounds.h"
#include "support/tutorials.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_flow_controller.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/stackable_screen_config.h"

namespace vellmoor {
namespace {

using enum WorldFocusCriterion;

// Returns a reference to the live record, so the tests change the saved run by assigning to its
// fields.
ProgressionDao& SavedRun() {
    return Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard);
}

Ref<ProgressionConfig> Worlds() {
    return Get<IProgressionManager>()->GetProgressionConfig(CombatModeType::Standard);
}

QString Screen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

void DoubleTap(Harness& game, const QString& name) {
    game.RunUntil([&] { return game.CanTap(name); }, name);
    // The point is found once, before the first tap, so the second tap is sent even if the first
    // one disables or removes the button.
    const QPointF point = *game.ReachablePoint(game.Find(name));
    game.TapAt(point);
    game.TapAt(point);
}

using Launches = RestartTest;

TEST_F(Launches, TheFirstGoesStraightIntoARunAndALaterOneToTheCampaign) {
    Launch([](GameHarness& game) {
        game.Start();
        game.Tap("GdprPopup/acceptButton");
        game.RunUntil([&] { return game.Find("EarlyAccessPopup"); });
        // The number of taps that the popup needs is not fixed here, so the loop goes on until it
        // has gone, pressing the advance button whenever that can be tapped.
        while (game.Find("EarlyAccessPopup")) {
            game.TapAt({270, 480});
            if (game.CanTap("advanceButton")) game.Tap("advanceButton");
        }
        // The second tap must not start anything twice. With no run started yet, Play skips the
        // campaign and leads into combat in the first world.
        DoubleTap(game, "playButton");
        game.RunUntil([] { return Screen() == Screens::CombatScene; });
        EXPECT_EQ(SavedRun().CurrentRunProgressionId, Worlds()->GetWorldId(0));
        // Marks a run as started and clears its progress, so that the next launch has neither a
        // first run nor an unfinished one to offer.
        SavedRun().StartedRuns = 1;
        game.Await(Get<IProgressionManager>()->ResetCurrentProgressionPersistence());
        game.Await(Get<IProgressionManager>()->SetSelectedCharacter(Character::Witch));
    });
    Launch([](GameHarness& game) {
        game.Start();
        DoubleTap(game, "playButton");
        game.RunUntil([&] { return game.CanTap("startAdventureButton"); });
        // The Witch was stored at the end of the first launch, but after Play the selected hero is
        // the Swordsman.
        EXPECT_EQ(Get<IProgressionManager>()->GetSelectedCharacter(), Character::Swordsman);
        EXPECT_EQ(SentEvents("start_screen_opened").size(), 2);
        // The first launch went straight to combat, and the double tap in this one opens the world
        // selection a single time.
        EXPECT_EQ(SentEvents("region_select_opened").size(), 1);
        game.Back();
        game.Tap("confirmationButton");
        game.RunUntil(Application::IsQuitRequested);
    });
}

class Hub : public GameTest {
protected:
    void SetUp() override { Boot(); }

    // Dereferences the result of the search, so it may be used only while the campaign screen
    // exists.
    WorldSelectorGraphics& Carousel() { return *Find<WorldSelectorGraphics>("carousel"); }
    static int LastSelectedWorld() { return Preferences::GetInt(WorldSelectorGraphics::LastSelectedWorldKey); }

    void Flip(const QString& arrow) {
        Tap(arrow);
        // Gives the flip time to finish, so that the arrows and the stored world are up to date
        // when the caller looks at them.
        Advance(0.8);
    }

    // The layout is the id of the run's progression. A caller can pass one that does not exist to
    // imitate a save whose layout was removed.
    void SaveWitchRun(const QString& layout) {
        Await(Get<IProgressionManager>()->SetSelectedCharacter(Character::Witch));
        SavedRun().IsRunActive = true;
        SavedRun().CurrentRunProgressionId = layout;
    }

    Ref<Equipment> EarnItem() {
        const auto inventory = Get<IInventoryService>();
        const auto entry = EntryOf(EquipmentEnum::Rookie_s_Armor);
        inventory->EarnEquipment(entry, EquipmentTier::Worn);
        // The new item is taken from the end of the list, loaded again after it was earned.
        return Await(inventory->LoadAndGetEquipments(Character::None)).back();
    }

    // For a screen that this build lacks.
    static void AddEmptyScreen(const QString& name) {
        // A screen that is already registered is kept, so the call can be repeated and never
        // replaces a real one.
        if (Get<IScreenFlowController>()->HasScreen(name)) return;
        const auto config = std::make_shared<StackableScreenConfig>();
        config->ScreenName = name;
        config->Scenes = {{"EmptyTransition"}};
        // Registering is done on the concrete controller, so the cast needs the service to be a
        // ScreenFlowController.
        std::dynamic_pointer_cast<ScreenFlowController>(Get<IScreenFlowController>())->RegisterScreen(config);
    }

    void ReadTutorial() {
        RunUntil([&] { return Find("TutorialBase"); }, "a tutorial");
        // The wallets are hidden as long as a tutorial is open; callers check afterwards that they
        // return.
        EXPECT_FALSE(Get<IGlobalHud>()->IsWalletShown(Credits::SoftCurrency));
        // Goes through the tutorial page by page, however many it has, with a second for each page
        // to change.
        while (Find("TutorialBase")) {
            Tap("nextButton");
            Advance(1);
        }
    }
};

TEST_F(Hub, PlayCannotOverwriteASavedRunBeforeItIsOffered) {
    MarkAllTutorialsSeen();
    SavedRun().StartedRuns = 1;
    SaveWitchRun(Worlds()->GetWorldId(0));
    Await(MainMenuGraphics::Open());
    // Calls the handler directly instead of tapping, so Play runs even if the button could not be
    // reached yet. That is the moment before the saved run has been offered.
    Find<Button>("playButton")->OnClick();
    Advance(2);
    EXPECT_EQ(Screen(), Screens::MainMenu);
    // Play normally selects a hero, which would replace the Witch of the saved run.
    EXPECT_EQ(Get<IProgressionManager>()->GetSelectedCharacter(), Character::Witch);
    EXPECT_TRUE(SavedRun().IsRunActive);
}

TEST_F(Hub, ARunOnALayoutThatIsGoneIsDiscarded) {
    // No layout has this id, so the run cannot be continued and must be dropped without a popup
    // offering it.
    SaveWitchRun("retired_layout");
    OpenMainMenu();
    EXPECT_FALSE(SavedRun().IsRunActive);
    EXPECT_EQ(Get<IScreenFlowController>()->GetPopupCount(), 0);
}

TEST_F(Hub, PlayWorksAgainAfterAFailure) {
    OpenMainMenu();
    Lifetime failing;
    // Play selects a hero on its way to the campaign, so a subscriber that throws makes it fail
    // halfway.
    Get<IProgressionManager>()->OnCharacterSelected.Subscribe(failing,
                                                              [](Character) -> Task<> { throw Error("Disk"); });
    Tap("playButton");
    ExpectError("Disk");
    Advance(1);
    ASSERT_EQ(Screen(), Screens::MainMenu);
    // Ending the lifetime removes the failing subscriber, and the same button must now lead to the
    // campaign.
    failing.End();
    Tap("playButton");
    RunUntil([] { return Screen() == Screens::WorldSelector; });
}

TEST_F(Hub, OpensOnTheWorldThatWasAskedForIfTheHeroHasReachedIt) {
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
    SavedRun().CurrentRunWorld = 2;
    // Each row gives the criterion, the stored world and the world expected. The first two rows
    // store 1 and expect another world, so the preference cannot have decided them. A stored 4 is
    // above the reached 3 and becomes 3, and -1 becomes 1.
    for (const auto& [criterion, stored, expected] :
         std::vector<std::tuple<WorldFocusCriterion, int, int>>{{HighestUnlocked, 1, 3},
                                                                {LastPlayed, 1, 2},
                                                                {LastSelected, 2, 2},
                                                                {LastSelected, 4, 3},
                                                                {LastSelected, -1, 1}}) {
        OpenMainMenu();
        // Opening the campaign writes the world it settled on back to this preference, so every
        // row stores its own value first.
        Preferences::SetInt(WorldSelectorGraphics::LastSelectedWorldKey, stored);
        OpenCampaign(criterion);
        EXPECT_EQ(Carousel().SelectedWorldIdentifier(), expected);
        EXPECT_EQ(LastSelectedWorld(), expected);
    }
}

TEST_F(Hub, TheCarouselShowsRecordsAndLocksAndNoLockedWorldStarts) {
    // Progressions are counted from 0 while worlds are numbered from 1, so this is world 2.
    const auto second = Worlds()->GetProgression(1);
    const int battles = second->CombatStages.size();
    SetHighscore(*this, {.ReachedWorld = 2, .ViewedWorld = 2, .ReachedStage = int(second->EncounterStages.size())});
    OpenCampaign();
    // The label counts battles, not all encounters, and ends one short of the total: with 10
    // battles it would read (9/10).
    EXPECT_EQ(Find<Label>("highscoreLabel")->Text(), Format("({0}/{1})", battles - 1, battles));

    Flip("prevWorldButton");
    EXPECT_TRUE(Find("completedLabel") && !Find("prevWorldButton"));
    EXPECT_EQ(LastSelectedWorld(), 1);

    while (Find("nextWorldButton")) Flip("nextWorldButton");
    EXPECT_EQ(Carousel().SelectedWorld()->image->Source(), Worlds()->worlds.back().previewTemplate.Image);
    EXPECT_TRUE(Find("padlock") && !Find("startAdventureButton"));
    // Flipping on past world 2 shows locked worlds, but the stored choice stays at the last one
    // that is unlocked.
    EXPECT_EQ(LastSelectedWorld(), 2);
    // The button is hidden on a locked world, so its handler is called directly to show that the
    // handler refuses as well.
    Find<CampaignScreenGraphics>("WorldSelector")->startAdventureButton->OnClick();
    Advance(3);
    EXPECT_EQ(Screen(), Screens::WorldSelector);
    EXPECT_EQ(Get<IScreenFlowController>()->GetPopupCount(), 0);
}

TEST_F(Hub, ANewWorldIsUnlockedOnceEvenIfTheBackKeyInterrupts) {
    // World 2 also opens the piggy bank, whose announcement is not what this is about.
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, true);
    // A reached world above the viewed one is what makes the campaign play the unlock. The stage
    // of -1 becomes 0 once the world has been seen.
    SetHighscore(*this, {.ReachedWorld = 2, .ViewedWorld = 1, .ReachedStage = -1});
    // Opened directly, so that the carousel can be watched from its first position on world 1,
    // before it moves on to world 2.
    Await(CampaignScreenGraphics::Open(HighestUnlocked));
    RunUntil([&] { return Carousel().IsSetup(); });
    EXPECT_EQ(Carousel().SelectedWorldIdentifier(), 1);
    RunUntil([&] { return Carousel().SelectedWorldIdentifier() == 2; });
    // The carousel arrives first and the lock opens later, so world 2 is selected but still locked
    // here.
    EXPECT_FALSE(Carousel().SelectedWorld()->IsUnlocked());
    RunUntil([&] { return Find("startAdventureButton") && Carousel().SelectedWorld()->IsUnlocked(); });
    // The back key comes as soon as the world counts as unlocked, while the rest of the unlock may
    // still be running; refusing to quit returns to the campaign.
    Back();
    Tap("denyButton");
    Advance(1);
    // The start button must come to rest at full size, not stay at a scale left by an interrupted
    // animation.
    EXPECT_EQ(Find("startAdventureButton")->scale(), 1);
    const RunHighscore seen = Await(Get<IProgressionManager>()->GetCharacterRunHighscore(Character::Swordsman));
    EXPECT_EQ(std::pair(seen.ViewedWorld, seen.ReachedStage), std::pair(2, 0));
    QStringList steps = Logged("[World Selection]");
    // These lines are left out so that the rest can be compared as one exact sequence, where an
    // extra, missing or swapped step fails.
    steps.removeIf([](const QString& line) { return line.contains("StartFocusOnWorld"); });
    EXPECT_THAT(steps,
                testing::ElementsAre("[World Selection]Starting focus by HighestUnlocked criteria.",
                                     "[World Selection]Starting to focus on world 0.",
                                     "[World Selection]Finished to focus on world 0.",
                                     "[World Selection]Starting to focus on world 2.",
                                     "[World Selection]Selected world 1.", "[World Selection]Initializing tween.",
                                     "[World Selection]Ending tween.", "[World Selection]Finished to focus on world 2.",
                                     "[World Selection]Unlock Initialized", "[World Selection]Unlock Ending"));

    OpenMainMenu();
    OpenCampaign();
    // The viewed world has caught up with the reached one, so the campaign opens on world 2
    // directly and the count of unlocks in the log stays at one.
    EXPECT_EQ(Carousel().SelectedWorldIdentifier(), 2);
    EXPECT_EQ(Logged("Unlock Initialized").size(), 1);
}

// The unlock plays its fanfare and waits fifteen frames before the lock opens; an unlock whose fanfare cannot be
// loaded is named in the log and goes on. Each preview says so as it goes, and the campaign screen says, as an error,
// that start-up had finished, when it is made and when it first shows. Each case in a game of its own, whose sounds
// were never loaded.
TEST_F(Launches, UnlockANewWorldFifteenFramesAfterItsFanfareOrWithoutIt) {
    const auto isFanfarePlaying = [] { return IsEffectPlaying({SoundNames::CONGRATSII}); };
    for (const bool hasFanfare : {true, false}) {
        SCOPED_TRACE(hasFanfare);
        Launch([&](GameHarness& game) {
            if (!hasFanfare) {
                // An archive with no entries stands in for the clip's own, so loading the fanfare
                // fails.
                Archives::Provide("sounds/clips/congratsii", {});
                game.ExpectError("The clip sounds/clips/congratsii/CongratsII cannot be loaded");
            }
            game.ExpectError(R"(^\[UI\]isInitialized: True$)");
            game.Boot();
            Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, true);
            SetHighscore(game, {.ReachedWorld = 2, .ViewedWorld = 1, .ReachedStage = -1});
            game.Await(CampaignScreenGraphics::Open(HighestUnlocked));
            auto& carousel = *game.Find<WorldSelectorGraphics>("carousel");
            game.RunUntil([&] { return carousel.SelectedWorldIdentifier() == 2; }, "the flip to the new world");
            WorldPreviewGraphics* world = carousel.SelectedWorld();
            // The title is copied now because the preview is destroyed with the campaign, and its
            // name is needed for the log line at the end.
            const QString title = world->worldTitle->Text();
            if (hasFanfare) {
                game.RunUntil(isFanfarePlaying, "the fanfare");
                int frames = 0;
                // Steps one frame at a time to count them, and gives up after 100 so that a lock
                // that never opens fails the check below instead of hanging.
                for (; world->lockAnimator->CurrentState() != "unlock" && frames < 100; ++frames) game.Step();
                // One frame of tolerance, since the wait above may notice the fanfare a frame away
                // from its start.
                EXPECT_NEAR(frames, 15, 1);
            }
            game.RunUntil([&] { return !game.Logged("Unlock Ending").isEmpty(); }, "the end of the unlock");
            // Without the fanfare the unlock still reaches its end in the log, but the preview
            // stays locked.
            EXPECT_EQ(world->IsUnlocked(), hasFanfare);
            EXPECT_EQ(game.Logged(" Unlock animation failed").size(), hasFanfare ? 0 : 1);
            EXPECT_EQ(game.Logged("[UI]isInitialized: True").size(), 2);

            game.OpenMainMenu();
            EXPECT_EQ(game.Logged("[World Selection]World " + title + " was destroyed.").size(), 1);
        });
    }
}

TEST_F(Hub, AFailedDownloadLeavesTheStartButtonUsableAndADoubleTapStartsOneRun) {
    SetHighscore(*this, {.ReachedWorld = 2, .ViewedWorld = 2});
    OpenCampaign();
    // The network is cut only after the campaign is open, so that starting the adventure is what
    // fails.
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    Tap("startAdventureButton");
    Tap("okButton");
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Working);

    // World 1 is chosen for the second attempt, and the run's world is checked below against it.
    Flip("prevWorldButton");
    DoubleTap(*this, "startAdventureButton");
    RunUntil([] { return Screen() == Screens::CombatScene; });
    EXPECT_EQ(SavedRun().CurrentRunWorld, 1);
    // The campaign's HUD must go away too, even though the start was tapped twice.
    RunUntil([&] { return !Find("heroButton"); });
}

TEST_F(Hub, SettingsPutTheHudAwayAndBringItBack) {
    OpenCampaign();
    Tap("settingsButton");
    EXPECT_FALSE(Find("coins") || Find("heroButton"));
    Advance(1);
    Back();
    // The HUD returns over several frames, so its parts are waited for together.
    RunUntil([&] { return CanTap("heroButton") && Find("coins") && Find("gems"); });
}

TEST_F(Hub, AFailedOpeningLeavesTouchAndTheBackKeyWorking) {
    // Everything that loads or claims chests throws, while the remaining members do nothing, so
    // the campaign fails in the middle of opening.
    struct Failing : IChapterChestService {
        Task<> ClaimCurrentChestReward() override { throw Error("No chests"); }
        bool IsClaiming() const override { return false; }
        Task<std::vector<ChestDataWithState>> GetDisplayChests() override { throw Error("No chests"); }
        Task<> CacheCharacterChestInfo() override { throw Error("No chests"); }
        void SubscribeToOnChestOpened(Owner, std::function<void(bool)>) override {}
        void UnsubscribeToOnChestOpened(const Owner&) override {}
        Task<int> GetNumberOfClaimedChests(Character) override { throw Error("No chests"); }
        Task<int> GetNumberOfUnlockedChests(Character) override { throw Error("No chests"); }
        void SendChestUnlockAnalyticsIfShould() override { throw Error("No chests"); }
    };
    // Takes the place of the real service, and has to do so before the campaign opens and asks for
    // its chests.
    GameServices::RegisterService<IChapterChestService>(std::make_shared<Failing>());
    ExpectError("No chests");
    // Touch is blocked beforehand, as it would be during a screen change. The opening must release
    // it even though it fails, or the player could tap nothing.
    Get<ITouchBlockerService>()->BlockTouch();
    Await(CampaignScreenGraphics::Open(HighestUnlocked));
    Advance(1);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    // The question whether to quit appears only if the back key still works, and tapping its
    // button shows that touch does too.
    Back();
    Tap("denyButton");
}

TEST_F(Hub, TutorialsFollowWornItemsAndLootOnce) {
    // Closing the key's tutorial leads to the store, so that screen has to exist.
    AddEmptyScreen(Screens::StoreScene);
    SavedRun().StartedRuns = 1;
    const auto visit = [&] {
        // Another screen is pushed first, so that each visit opens the campaign anew and checks
        // for tutorials again.
        Await(Get<IScreenFlowController>()->PushScreen(Screens::EmptyTransition));
        Await(CampaignScreenGraphics::Open(HighestUnlocked));
        Advance(4);
    };
    visit();
    // A run has been started, but nothing is worn and no key was found, so no tutorial is due.
    EXPECT_EQ(Find("TutorialBase"), nullptr);

    const Ref<Equipment> armor = EarnItem();
    Await(Get<IInventoryService>()->WearEquipment(armor));
    visit();
    // Its picture shows what the worn armour adds, and nothing for the empty slots.
    RunUntil([&] { return Find("gearHealthBonus"); }, "the dressed hero");
    Advance(0.5);
    EXPECT_EQ(Find<Label>("gearHealthBonus/amount")->Text(), QString("+%1").arg(armor->GetPower()));
    EXPECT_EQ(Find<Label>("gearAttackBonus/amount")->Text(), "+0");
    EXPECT_EQ(Find<Label>("gearDefenseBonus/amount")->Text(), "+0");
    ReadTutorial();
    EXPECT_TRUE(Get<IGlobalHud>()->IsWalletShown(Credits::SoftCurrency));
    // The armour brought up only its own tutorial; the one about keys must wait until there is a
    // key.
    EXPECT_FALSE(Await(Get<ITutorialService>()->HasSeen(TutorialKey::OpenChestWithKey)));

    Await(Get<ILootAcquiredService>()->IncrementLoot(CreditAmount{Credits::CommonChestKey, 1}));
    visit();
    ReadTutorial();
    EXPECT_TRUE(Await(Get<ITutorialService>()->HasSeen(TutorialKey::OpenChestWithKey)));
}

// Even a check that opens nothing takes the HUD down while it runs, and leaves the campaign's HUD up.
TEST_F(Hub, TheTutorialCheckHidesTheHudEvenWhenNothingIsDue) {
    Await(Get<IScreenFlowController>()->PushScreen(Screens::EmptyTransition));
    Await(CampaignScreenGraphics::Open(HighestUnlocked));
    Advance(4);
    // The pointer is kept across the check, which is why the button has to be hidden and shown
    // again rather than replaced.
    QQuickItem* heroButton = Find("hero");
    ASSERT_TRUE(heroButton && heroButton->isVisible());
    bool wasHidden = false;
    // The connection ends with this object. It is declared after the flag that the lambda writes
    // to, so it is destroyed first.
    const QObject watcher;
    QObject::connect(heroButton, &QQuickItem::visibleChanged, &watcher, [&] { wasHidden |= !heroButton->isVisible(); });
    // Nothing is worn here, so this tutorial is not due and the call returns without opening one.
    // The flag catches a hide that is over before the call returns.
    Await(CampaignScreenTutorials::TryToShowTutorialAndWaitForItToClose(TutorialKey::FirstRunWithEquipment));
    EXPECT_EQ(Find("TutorialBase"), nullptr);
    EXPECT_TRUE(wasHidden);
    EXPECT_TRUE(heroButton->isVisible());
    for (const Credits shown : {Credits::SoftCurrency, Credits::HardCurrency}) {
        EXPECT_TRUE(Get<IGlobalHud>()->IsWalletShown(shown));
    }
}

// The first visit after a run with a key ends in the store's chests. A glowing chapter chest tapped as the key's
// tutorial closes opens on that tap and pays; only then does the store open.
TEST_F(Hub, AGlowingChestTappedAsTheKeysTutorialClosesOpensBeforeTheStore) {
    AddEmptyScreen(Screens::StoreScene);
    SavedRun().StartedRuns = 1;
    // Enough stages of world 1 are reached for its chapter chest to be ready to claim.
    SetHighscore(*this, {.ReachedWorld = 1, .ViewedWorld = 1, .ReachedStage = 6});
    Await(Get<ILootAcquiredService>()->IncrementLoot(CreditAmount{Credits::CommonChestKey, 1}));
    // The balance before the chest, to show at the end that the chest paid coins.
    const double coins = Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
    Await(Get<IScreenFlowController>()->PushScreen(Screens::EmptyTransition));
    Await(CampaignScreenGraphics::Open(HighestUnlocked));
    RunUntil([&] { return Find("TutorialBase"); }, "the key's tutorial");
    // Page by page, and the chest in the first frame that it takes a tap once the tutorial has gone.
    for (int frame = 0; Find("TutorialBase") && frame < 600; ++frame) {
        if (CanTap("nextButton")) Tap("nextButton");
        // A single frame at a time, because a longer advance after the last page could let the
        // store open before the chest is tapped.
        Step();
    }
    Tap("chapterChestLeft");
    RunUntil([&] { return CanTap("collectRewards"); }, "the chest's rewards");
    // While the rewards are waiting to be collected, the campaign must still be the current
    // screen.
    EXPECT_EQ(Get<IScreenFlowController>()->GetCurrentScreenName(), Screens::WorldSelector);
    Tap("collectRewards");
    RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::StoreScene; }, "the store");
    EXPECT_GT(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency), coins);
    EXPECT_EQ(Await(Get<IChapterChestService>()->GetNumberOfClaimedChests(Character::Swordsman)), 1);
}

TEST_F(Hub, TheMenuBarBadgesLocksAndLeadsHome) {
    for (const auto* screen : {Screens::StoreScene, Screens::ChaosChallenge}) AddEmptyScreen(screen);
    Await(Get<IScreenFlowController>()->PushScreen(Screens::EmptyTransition));
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 0, "test");
    // The bar is loaded by itself and told that it belongs to the inventory, so no campaign is
    // open while the badges are checked.
    const auto bar = LoadQml<LowerHudGraphics>("LowerHud { screen: 'Inventory' }");
    const auto badges = [&] {
        // Badges are worked out only on an update, so each reading asks for one and lets it settle
        // before collecting the sections in the bar's own order.
        Get<ILowerHudService>()->UpdateLowerHud(false);
        Advance(0.5);
        QStringList shown;
        for (MenuButton* tab : bar->sectionMenuButtons) {
            if (tab->IsNotificationActive()) shown << tab->section;
        }
        return shown.join(' ');
    };
    // The store's free offers are taken, so that only a key calls the player there.
    Await(Get<IDailyStoreOfferPoolService>()->DrawOffer());
    // Drawing the offer comes first, so that there is a product in the fixed slot to mark as
    // bought.
    Await(Get<IDailyStoreOfferPoolService>()->SetProductBought(DailyStoreIndex::FixedSlot));
    const auto rewards = Get<ITimedRewardService>();
    for (const TimedReward reward : {TimedReward::UncommonChest, TimedReward::RareChest, TimedReward::Gold}) {
        while (Await(rewards->GetAvailability(reward)).CanClaim) Await(rewards->SaveClaimedNow(reward));
    }
    Get<ICredits>()->SetCredits(Credits::CommonChestKey, 1, "test");
    const Ref<Equipment> item = EarnItem();
    // The key calls the player to the store and the unworn item to the inventory.
    EXPECT_EQ(badges(), "Store Inventory");
    Get<ICredits>()->SetCredits(Credits::CommonChestKey, 0, "test");
    Await(Get<IInventoryService>()->WearEquipment(item));
    // With the key gone and the item worn, both badges go out and the one for the adventure is
    // left.
    EXPECT_EQ(badges(), "Adventure");

    bar->LockLowerHud();
    // Locking twice and unlocking once must leave the bar usable, so locks are not counted.
    bar->LockLowerHud();
    EXPECT_FALSE(CanTap("storeTab/tabButton"));
    bar->UnlockLowerHud();
    EXPECT_TRUE(CanTap("storeTab/tabButton"));
    // Unlocking does not open every tab: the challenge stays closed, and the inventory is the
    // section the bar is already on.
    EXPECT_FALSE(CanTap("challengeTab/tabButton") || CanTap("inventoryTab/tabButton"));

    // No tutorial may cover the campaign, or its start button could not be tapped.
    MarkAllTutorialsSeen();
    Tap("adventureTab/tabButton");
    RunUntil([&] { return CanTap("startAdventureButton"); });
    Destroy(bar);
    Step(2);
    // The campaign is open by now, and destroying the older bar must not take away the service
    // that others look up.
    EXPECT_NE(GameServices::GetService<ILowerHudService>(), nullptr);
}

}  // namespace

}  // namespace vellmoor
