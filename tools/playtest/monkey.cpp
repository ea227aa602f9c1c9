#include "support/monkey.h"

#include <QDir>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <array>

#include "app/game_initialization.h"
#include "cloud/i_authentication_service.h"
#include "cloud/signin/login_providers.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "engagement/i_store_rating_service.h"
#include "engagement/rating/rating_popup_graphics.h"
#include "engagement/rating/report_a_problem_popup_graphics.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "idle/i_patrol_earnings_service.h"
#include "inventory/views/merge_graphics.h"
#include "modes/i_chaos_challenge_service.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/diagnostics.h"
#include "platform/system/files.h"
#include "platform/system/log.h"
#include "playtest/gallery/saved_run.h"
#include "playtest/subcommand.h"
#include "quests/i_feature_unlock_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_cloud_save_service.h"
#include "support/battle_harness.h"
#include "support/cloud_devices.h"
#include "support/equipment.h"
#include "support/flaky_store.h"
#include "support/hub_progress.h"
#include "support/player/campaign.h"
#include "support/remote_values.h"
#include "support/web_page_server.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"
#include "ui/settings/settings_graphics.h"

namespace vellmoor {
namespace {

// As if the swordsman's last run had ended in world three: the quests and the patrol are there, with their
// announcements still to be shown, and the monkey goes on from the campaign screen. A save that has come further
// keeps its own progress.
void MoveOnPastWorldOne(GameHarness& game) {
    constexpr int kWorld = 3;
    // A start that waits on slow outside answers may still be loading at the half, before the game's services are
    // there.
    game.RunUntil([] { return GameInitialization::IsInitialized; }, "the end of loading");
    const auto flow = Get<IScreenFlowController>();
    game.RunUntil([&] { return !flow->IsInTransition(); }, "the end of a change of screen");
    const auto progression = Get<IProgressionManager>();
    if (game.Await(progression->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld < kWorld) {
        game.Await(progression->UpdateRunHighscore(Character::Swordsman,
                                                   {.ReachedWorld = kWorld, .ViewedWorld = kWorld, .ReachedStage = 2}));
    }
    game.Await(Get<IPatrolEarningsService>()->UpdateRewardRules());
    game.Await(FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd());
    game.Await(CampaignScreenGraphics::Open(WorldFocusCriterion::HighestUnlocked));
}

// The survey, the news and the rating question live, their pages on a server on loopback; now and then, while nothing
// else is open on the title or campaign screen, one of the rating's popups comes up or the game loses its focus for a
// while, as it does when the player looks away; so the monkey meets every popup of theirs.
class Engagement {
public:
    explicit Engagement(quint32 seed) : dice_(seed) {
        Settings::Set("hosts/survey", pages_.Host());
        Settings::Set("hosts/inbox", pages_.Host());
        SetRemoteValue("Survey", QString(R"({"Version": 1, "SurveyURL": "%1", "IsSurveyActive": true})")
                                     .arg(pages_.Url("/page.html?version={0}&player={1}")));
        SetRemoteValue(
            "Inbox", QString(R"({"Version": 1, "InboxURL": "%1", "RunsToActivate": 0})").arg(pages_.Url("/page.html")));
        SetRemoteValue("StoreRating",
                       R"({"Active": true, "NumberOfSessionsRequired": 0, "MinimumSessionTime": "0d0h0m"})");
    }

    void BetweenActions() {
        if (isAway_ && --awayActions_ <= 0) {
            isAway_ = false;
            Application::OnFocus(true);
        }
        if (++actions_ % 80 != 0) return;
        const auto flow = Get<IScreenFlowController>();
        const QString screen = Diagnostics::Read("screen").toString();
        if (flow->IsInTransition() || flow->GetPopupCount() > 0) return;
        if (screen != Screens::MainMenu && screen != Screens::WorldSelector) return;
        switch (dice_.bounded(4)) {
            case 0:
                RatingPopupGraphics::Open();
                break;
            case 1:
                ReportAProblemPopupGraphics::Open(dice_.bounded(2) ? RatingPopupGraphics::reportAProblemBadRating
                                                                   : RatingPopupGraphics::reportAProblemNeutralRating);
                break;
            case 2:
                Get<IStoreRatingService>()->RequestNativeReview();
                break;
            default:
                if (isAway_) return;
                isAway_ = true;
                awayActions_ = 5 + dice_.bounded(20);
                Application::OnFocus(false);
                ++focusLosses;
                return;
        }
        ++popups;
    }

    QStringList PagesAsked() const { return pages_.Requests(); }

    int popups = 0;
    int focusLosses = 0;

private:
    WebPageServer pages_;
    QRandomGenerator dice_;
    int actions_ = 0;
    bool isAway_ = false;
    int awayActions_ = 0;
};

// The moments of the game that random play from the title screen seldom or never comes to, each prepared through the
// services as the game itself leaves a save there; from then on the monkey plays by pointer alone.
//   event    a saved run at the paths to one of the map's events (the camp, the card upgrade, removal, duplication or
//            shop), the hero hurt and with few or many coins;
//   defeat   a saved run standing in a fight, the hero at his last hit points, now and then with a last breath;
//   finale   a saved run in the first world's boss fight or at the paths to it, the hero in the best gear there is: a
//            boss beaten ends the run in triumph;
//   ads      the event moment with ads on, so that the break before one comes up;
//   merge    the forge, open on three more of each of a few items of the hero's, which it can merge;
//   poor     the save's coins, gems and energy all but spent, so that upgrades, runes, refills and the store fall
//            short;
//   challenge  the first chaos challenge's run at its last fight, the hero in the best gear there is and the enemies at
//            their last hit points, poisoned: a win ends the challenge in triumph.
// The run moments come back whenever the monkey has left the run for the hub, the forge whenever it has left the forge
// and the inventory; the wallet is emptied once.
const QStringList kMoments = {"event", "defeat", "finale", "ads", "merge", "poor", "challenge"};

bool IsSettled() {
    const auto flow = Get<IScreenFlowController>();
    return !flow->IsInTransition() && flow->GetPopupCount() == 0 &&
           Diagnostics::Read("back_key")["locks"].toArray().isEmpty();
}

// No change of screen and no tap's work under way: a button may await its sound or the database before it pushes the
// next screen, with touch blocked meanwhile, and a moment prepared then would push into that screen's change. So for a
// few frames running, since one piece of work may hand over to the next a frame later. A popup that has come up by
// itself and waits for a tap is at rest; the moment's screen takes it away.
void AwaitStillness(Harness& game) {
    constexpr int kStillFrames = 10;
    const auto flow = Get<IScreenFlowController>();
    const auto touch = Get<ITouchBlockerService>();
    int still = 0;
    game.RunUntil(
        [&] {
            still = !flow->IsInTransition() && !touch->IsBlocked() ? still + 1 : 0;
            return still >= kStillFrames;
        },
        "the game at rest");
}

Character SelectedHero() {
    return Get<IProgressionManager>()->GetSelectedCharacter();
}

// The best of the gear of the last world's par outfit: each piece at the top tier, raised as far as it goes.
void WearTheBest(BattleHarness& game) {
    const auto inventory = Get<IInventoryService>();
    const QString hero = SelectedHero() == Character::Witch ? "witch" : "swordsman";
    const QString file = ":/playtest/par_gear.json";
    game.Await(inventory->UnwearAllSlots());
    for (const QJsonValue piece : ParseJson(ReadWholeFile(file), file)[hero]["5"].toArray()) {
        const auto id = ParseEnum<EquipmentEnum>(piece["item"].toString());
        if (!id) throw Error("No item is named " + piece["item"].toString());
        const Ref<Equipment> item = EarnItem(*id, 1, EquipmentTier::Legendary);
        const int cap = inventory->GetCurrentMaxLevel(*item);
        if (cap > item->Level) inventory->UpgradeEquipment(item, cap - item->Level);
        game.Await(inventory->WearEquipment(item));
    }
}

// The title first, the first time, and whatever it opens by itself over it left to come up: the next screen is opened
// from a screen at rest, as a player's tap would open it.
void OpenTheTitleFirst(BattleHarness& game) {
    if (!Diagnostics::Read("screen").toString().isEmpty()) return;
    game.OpenMainMenu();
    game.Step(30);
    game.RunUntil([] { return IsSettled() || Diagnostics::Read("popups").toArray().contains("ContinuePopup"); },
                  "the title at rest");
}

// The first challenge begun as its screen begins it, then moved on to its last fight, as a save that left the run
// there would have it, and that fight opened again.
void OpenChallengeAtItsLastFight(BattleHarness& game) {
    constexpr auto kChallenge = "1-1";
    const auto challenges = Get<IChaosChallengeService>();
    const auto progression = Get<IProgressionManager>();
    const int world = std::max(1, challenges->GetChallengeRelativeWorld(kChallenge));
    if (game.Await(progression->GetCharacterRunHighscore(SelectedHero())).ReachedWorld < world) {
        SetHighscore(game, {.ReachedWorld = world, .ViewedWorld = world});
    }
    game.Await(challenges->StartChallenge(kChallenge));
    // A new run first offers its training cards.
    const auto flow = Get<IScreenFlowController>();
    game.RunUntil([&] { return !flow->IsInTransition() && (BattleHarness::CanAct() || flow->GetPopupCount() > 0); },
                  "the challenge's first battle");
    // A screen opened again keeps the popups above it on the list, so that those of the first battle go first.
    while (flow->GetPopupCount() > 0) game.Await(flow->RemovePopupAtIndex(flow->GetPopupCount() - 1));
    SetCurrentStage(*progression, progression->GetTotalStagesCount() - 1);
    game.Await(progression->SetCurrentEncounterVariationIndex(0));
    game.Await(progression->UpdateCurrentModeProgressionDaoFromCache());
    // The battle's screen is current already, so that its push does nothing but make the next opening a later fight's.
    game.Await(ContinueAdventure());
    game.Await(flow->ReloadScreen());
    game.RunUntil(BattleHarness::CanAct, "the challenge's last fight");
    // Its enemies at their last hit points and poisoned, so that random play wins it more often than it gives up on it:
    // a long fight meets the pause popup's way out many times, and the poison ends it at the enemies' turn if no card
    // does before.
    const auto enemies = Get<IEnemyManager>();
    for (const auto& enemy : enemies->GetEnemiesList()) {
        enemy->Enemy->LoseAllArmor();
        if (const int wound = enemy->Enemy->CurrentHP - 1; wound > 0) {
            game.Await(enemy->Enemy->ApplyDamage(wound, DamageType::QAToolDamage));
        }
        game.Await(enemies->ActivateStatusOnEnemy(SpecialStatus::Poison, 1, 0, enemy.get()));
    }
}

void PrepareMoment(BattleHarness& game, const QString& moment, QRandomGenerator& dice, bool& isDressed) {
    const auto credits = Get<ICredits>();
    if (moment == "event" || moment == "ads") {
        struct Way {
            int stage;
            QStringList offered;
        };
        static const std::vector<Way> ways = {{kCampOrUpgradeStage, {}},
                                              {kFirstEventStage, {"shop", "duplicate"}},
                                              {kLaterEventStage, {"remove", "duplicate"}},
                                              {kLaterEventStage, {"shop", "upgrade"}}};
        const Way& way = ways[dice.bounded(static_cast<int>(ways.size()))];
        credits->SetCredits(Credits::SoftCurrency, dice.bounded(2) ? 300 : 5, "monkey");
        OpenSavedRun(game, {.hero = SelectedHero(),
                            .pathsToStage = way.stage,
                            .offered = way.offered,
                            .hitPoints = dice.bounded(2) ? 17 : ProgressionDao::kFullHealth});
    } else if (moment == "defeat") {
        if (dice.bounded(2)) credits->SetCredits(Credits::GiftOfPerseverance, 1, "monkey");
        const int world = 1 + dice.bounded(3);
        OpenSavedRun(game, {.hero = SelectedHero(),
                            .world = world,
                            .fight = FirstFight(game, world),
                            .hitPoints = 1 + dice.bounded(3)});
    } else if (moment == "challenge") {
        if (!std::exchange(isDressed, true)) WearTheBest(game);
        OpenTheTitleFirst(game);
        OpenChallengeAtItsLastFight(game);
    } else if (moment == "finale") {
        // Dressed once: the gear stays on for the runs that follow, as a player's does.
        if (!isDressed) {
            WearTheBest(game);
            isDressed = true;
        }
        // Half the time in the first world's boss fight itself, else at the paths to it, past the boss's warning.
        if (dice.bounded(2)) {
            OpenSavedRun(game, {.hero = SelectedHero(), .fight = "oakhorn"});
        } else {
            OpenSavedRun(game, {.hero = SelectedHero()});
        }
    } else if (moment == "merge") {
        const QString hero = SelectedHero() == Character::Witch ? "witch" : "swordsman";
        const QString file = ":/playtest/par_gear.json";
        for (const QJsonValue piece : ParseJson(ReadWholeFile(file), file)[hero]["2"].toArray()) {
            const auto id = ParseEnum<EquipmentEnum>(piece["item"].toString());
            if (!id) throw Error("No item is named " + piece["item"].toString());
            for (int copy = 0; copy < 3; ++copy) EarnItem(*id);
        }
        OpenTheTitleFirst(game);
        MergeGraphics::Open();
        game.RunUntil([] { return Diagnostics::Read("screen").toString() == Screens::MergeScene && IsSettled(); },
                      "the forge");
    } else if (moment == "poor") {
        credits->SetCredits(Credits::SoftCurrency, 3, "monkey");
        credits->SetCredits(Credits::HardCurrency, 1, "monkey");
        // And the energy spent, so that the next run asks for a refill that the gems fall short of.
        credits->SetCredits(Credits::Energy, 0, "monkey");
        game.OpenMainMenu();
    }
}

// The monkey has left a prepared run: it is on a screen of the hub past the title, with nothing over it and nothing
// holding the back key (the title opened again would not offer the run, and a purchase sheet would cover the offer).
bool HasLeftTheRun() {
    const auto flow = Get<IScreenFlowController>();
    const auto progression = Get<IProgressionManager>();
    const QString screen = Diagnostics::Read("screen").toString();
    return !flow->IsInTransition() && flow->GetPopupCount() == 0 && screen != Screens::CombatScene &&
           screen != Screens::MainMenu && Diagnostics::Read("back_key")["locks"].toArray().isEmpty() &&
           !progression->GetRunProgression(CombatModeType::Standard).IsRunActive &&
           !progression->GetRunProgression(CombatModeType::ChaosChallenge).IsRunActive;
}

// Another device moves on while this one plays. The save starts signed in with a games identity, and the cloud copy
// of its account, in the data folder's file store, is another device's. Now and then, while the monkey rests on the
// title or the campaign screen, the player has signed out and the other device has uploaded again, file and metadata:
// alternately that copy and this device's save as it was at the start. While the account is unlinked, the settings
// open there. Linking it again finds the account's cloud copy and asks which save to keep; taking the cloud's brings
// up the screen that starts the game again. A conflict that a link found once the monkey had left the settings waits
// for the next start, so the player signs out and in again meanwhile.
class Relink {
public:
    explicit Relink(const QString& dataFolder) {
        const QDir users(dataFolder + "/file-store/user");
        const QStringList accounts = users.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (accounts.size() != 1) throw Error("--relink needs a save with one account in its file store");
        cloudFile_ = users.filePath(accounts.first() + "/CloudDatabase");
        const QString own = dataFolder + "/CloudData.db";
        const SaveFileFigures figures = ReadSave(own);
        if (!figures.IsWhole()) throw Error("--relink needs a sound save: " + figures.problem);
        const QString ownMetadata =
            QString(R"({"guid":"%1","save_date":"%2"})").arg(figures.guid).arg(figures.timeStamp);
        uploads_ = {Upload{ReadWholeFile(cloudFile_), ReadWholeFile(cloudFile_ + ".metadata")},
                    Upload{ReadWholeFile(own), ownMetadata.toUtf8()}};
    }

    void BetweenActions() {
        ++actions_;
        const QString screen = Diagnostics::Read("screen").toString();
        if (!IsSettled() || (screen != Screens::MainMenu && screen != Screens::WorldSelector)) return;
        const auto authentication = GameServices::GetService<IAuthenticationService>();
        if (!authentication) return;
        if (!IsProviderLinked<PlatformGamesLoginProvider>(*authentication)) {
            if (actions_ - openedAt_ < kActionsBetweenSettings) return;
            SettingsGraphics::Open();
            openedAt_ = actions_;
            ++settingsOpened;
            return;
        }
        if (actions_ - movedAt_ < kActionsBetweenMoves || !authentication->Logout(true)) return;
        const Upload& upload = uploads_[moves % 2];
        WriteWholeFile(cloudFile_, upload.file);
        WriteWholeFile(cloudFile_ + ".metadata", upload.metadata);
        movedAt_ = actions_;
        ++moves;
    }

    int moves = 0;
    int settingsOpened = 0;

private:
    static constexpr int kActionsBetweenSettings = 5;
    static constexpr int kActionsBetweenMoves = 150;

    struct Upload {
        QByteArray file;
        QByteArray metadata;
    };

    QString cloudFile_;
    std::array<Upload, 2> uploads_;
    int actions_ = 0;
    int openedAt_ = -kActionsBetweenSettings;
    int movedAt_ = 0;
};

// What the cloud save did while the monkey played on a flaky store.
struct CloudCounts {
    int uploads = 0;
    int downloads = 0;
    int failedUploads = 0;
    int failedDownloads = 0;
};

void RunMonkey(Invocation& invocation) {
    const int minutes = invocation.Number("minutes", 1);
    const QString hero = invocation.arguments.value("hero");
    const bool isCloud = invocation.arguments.isSet("cloud");
    const bool isEngagement = invocation.arguments.isSet("engagement");
    const bool isRelink = invocation.arguments.isSet("relink");
    const QString moment = invocation.arguments.value("moment");
    if (!moment.isEmpty() && !kMoments.contains(moment)) throw Error("--moment takes one of " + kMoments.join(", "));
    if (!moment.isEmpty() && (!hero.isEmpty() || isCloud)) throw Error("--moment goes with neither --hero nor --cloud");
    int momentsPrepared = 0;
    int momentsMissed = 0;
    int runs = 0;
    if (!hero.isEmpty() && hero != "swordsman" && hero != "witch") throw Error("--hero takes swordsman or witch");
    if (isRelink && (isCloud || !hero.isEmpty() || !moment.isEmpty() || invocation.options.dataFolder.isEmpty())) {
        throw Error("--relink goes with --data-dir, and with none of --cloud, --hero and --moment");
    }

    // Signed in with a games identity, the save synced through a WebDAV server on loopback that misbehaves.
    QTemporaryDir scratch;
    std::optional<WebDavServer> server;
    if (isCloud) {
        if (invocation.options.dataFolder.isEmpty()) invocation.options.dataFolder = scratch.filePath("data");
        QDir().mkpath(invocation.options.dataFolder);
        server.emplace();
        ServeDownloads(*server);
        WriteDeviceSettings(invocation.options.dataFolder, {.name = "monkey", .gamesIdentity = "monkey"}, *server);
    }
    BattleHarness game(invocation.options);
    // A save taken from another device may lack a lasting purchase that this device's store holds: buying it again is
    // refused as a duplicate, which the store logs as a failed purchase while the game restores what was bought.
    game.IgnoreErrors("Purchase Failed for product \\S+ with failure reason: DuplicateTransaction");
    Monkey monkey(game, static_cast<quint32>(invocation.options.seed));
    std::optional<Engagement> engagement;
    if (isEngagement) {
        engagement.emplace(static_cast<quint32>(invocation.options.seed));
        monkey.betweenActions = [&] { engagement->BetweenActions(); };
    }
    std::optional<Relink> relink;
    if (isRelink) {
        relink.emplace(invocation.options.dataFolder);
        monkey.betweenActions = [&, along = monkey.betweenActions] {
            relink->BetweenActions();
            if (along) along();
        };
    }
    std::optional<FlakyStore> store;
    CloudCounts cloud;
    const Lifetime counting;
    if (isCloud) {
        store.emplace(*server, static_cast<quint32>(invocation.options.seed));
        monkey.betweenActions = [&, along = monkey.betweenActions] {
            store->Shake();
            if (along) along();
        };
        // A store that refuses or stalls is logged as an error by the storage client, the sync and the downloads of
        // the later worlds, which come from the same store; so is an upload that the sync holds back until it has
        // read the cloud save again, and a sign-in that the account registry in the store refused (its exception's
        // stack comes with it) or failed with the store's own status, at the start too, or again when it signs in anew,
        // where the analytics' own sign-in says so as well. Nothing else of theirs may be.
        game.IgnoreErrors(
            "\\[Storage\\]|\\[DLC\\]|Tried to upload before completing a successful save sync|Exception of type "
            "vellmoor::SignInError\\.|\\[Authentication\\]--- !! Start of Exception Stack|Failed to initialize "
            "authentication service due to some cloud exception|(The anonymous sign-in met|Re-authenticateAsync "
            "encountered) an error: .*(FileStore|the "
            "cloud did not answer in time|failed: status \\d+)");
        Log::OnMessage().Subscribe(counting, [&](LogLevel, const QString& line) {
            cloud.uploads += line.contains("Finished uploading 'CloudDatabase'");
            cloud.downloads += line.contains("Finished downloading 'CloudDatabase'");
            cloud.failedUploads += line.contains("hv_save_upload_fail");
            cloud.failedDownloads += line.contains("Remote save download failed") ||
                                     line.contains("Disabling upload until a successful sync");
        });
    }
    const double seconds = minutes * 60.0;
    if (!moment.isEmpty()) {
        QRandomGenerator dice(static_cast<quint32>(invocation.options.seed));
        bool isDressed = false;
        if (moment == "ads")
            SetRemoteValue("Ads", R"({"NumberOfSessionsWithoutAds": 1, "InterstitialTimeoutSeconds": 20})");
        Harness::InstallDownloads();
        game.Boot();
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !monkey.stall;) {
            // Preparing again is the harness's doing, not the game's: a wait of its own that runs out leaves the
            // monkey to play on from where it is, and is counted.
            try {
                if (momentsPrepared > 0) AwaitStillness(game);
                PrepareMoment(game, moment, dice, isDressed);
                ++momentsPrepared;
            } catch (const Error& error) {
                if (momentsPrepared == 0) throw;
                std::fprintf(stderr, "Could not prepare the moment again: %s\n", error.what());
                ++momentsMissed;
            }
            if (moment == "poor") {
                monkey.Play(end - Time::RealNow());
                break;
            }
            if (moment == "merge") {
                monkey.Play(end - Time::RealNow(), [] {
                    const QString screen = Diagnostics::Read("screen").toString();
                    return screen != Screens::MergeScene && screen != Screens::InventoryScene &&
                           screen != Screens::EmptyTransition && IsSettled();
                });
                continue;
            }
            // Some play before it counts as having left, so that a back press on the title's offer is not the end.
            monkey.Play(std::min(5.0, end - Time::RealNow()));
            monkey.Play(end - Time::RealNow(), HasLeftTheRun);
        }
    } else if (hero.isEmpty()) {
        // A newcomer's game for the first half; the second half is that of a player past world one, which a monkey
        // would never get to by itself. The game asking to start again ends the session, as the process would end;
        // the next one goes on from the data folder.
        const auto isRestarting = [] { return Application::IsRestartRequested(); };
        game.Start();
        monkey.Play(seconds / 2, isRestarting);
        if (!monkey.stall && !isRestarting()) {
            MoveOnPastWorldOne(game);
            monkey.Play(seconds / 2, isRestarting);
        }
    } else {
        // Battle after battle: whenever the monkey has left one, a new run takes it back.
        const Character character = hero == "witch" ? Character::Witch : Character::Swordsman;
        Campaign campaign(game, CampaignSetup{.hero = character}, static_cast<quint32>(invocation.options.seed));
        const auto hasLeft = [] { return Diagnostics::Read("screen").toString() != Screens::CombatScene; };
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !monkey.stall;) {
            campaign.StartRun();
            ++runs;
            monkey.Play(end - Time::RealNow(), hasLeft);
        }
    }
    if (store) {
        QJsonObject troubles;
        for (const auto& [kind, count] : store->kinds) troubles[kind] = count;
        invocation.report["store_changes"] = store->changes;
        invocation.report["store_troubles"] = troubles;
        invocation.report["uploads"] = cloud.uploads;
        invocation.report["downloads"] = cloud.downloads;
        invocation.report["failed_uploads"] = cloud.failedUploads;
        invocation.report["failed_syncs"] = cloud.failedDownloads;
        invocation.report["signed_in"] = Get<ICloudSaveService>()->IsLoggedIn();
        store->Settle();
    }
    if (engagement) {
        invocation.report["rating_popups_opened"] = engagement->popups;
        invocation.report["focus_losses"] = engagement->focusLosses;
        invocation.report["pages_asked"] = static_cast<int>(engagement->PagesAsked().size());
    }
    if (relink) {
        invocation.report["other_device_moves"] = relink->moves;
        invocation.report["settings_opened"] = relink->settingsOpened;
    }
    invocation.report["restart_requested"] = Application::IsRestartRequested();
    if (monkey.stall) std::fprintf(stderr, "%s\n", qUtf8Printable(*monkey.stall));
    invocation.failed = monkey.stall.has_value();
    invocation.report["actions"] = monkey.actions;
    invocation.report["stalls"] = monkey.stall ? 1 : 0;
    invocation.report["peak_rss_mb"] = Megabytes("VmHWM");
    if (!hero.isEmpty()) invocation.report["runs_started"] = runs;
    if (!moment.isEmpty()) {
        invocation.report["moments_prepared"] = momentsPrepared;
        invocation.report["moments_missed"] = momentsMissed;
    }
    invocation.report["screens_seen"] =
        QJsonArray::fromStringList({monkey.screensSeen.begin(), monkey.screensSeen.end()});
    invocation.Conclude(game);
}

const Subcommand monkey(
    "monkey", "taps, drags, double-taps and presses back at random, and stops at a stall",
    {{"minutes", "game time to play (default 5)", "N", "5"},
     {"hero",
      "play in battles with swordsman or witch, starting a run whenever it has left one "
      "(default: the whole game from the loading screen, and for the second half from the "
      "campaign screen of a player past world one)",
      "HERO", ""},
     {"cloud",
      "signs in with a games identity and syncs the save through a WebDAV server on loopback "
      "that now and then fails, stalls, goes offline, refuses downloads, uploads or checks, or "
      "sends slowly (writes the data folder's settings.ini)"},
     {"engagement",
      "turns the survey, the news and the rating question on, with their pages on a server on "
      "loopback, and now and then opens one of the rating's popups or takes the game's focus away "
      "for a while"},
     {"relink",
      "for a save signed in with a games identity whose file store holds another device's later save: now and then, "
      "on the title or the campaign screen, the player has signed out and the other device has uploaded again, and "
      "the settings open while the account is unlinked, so that linking it again asks which save to keep (taking "
      "the cloud's asks to start the game again, which ends the session)"},
     {"moment",
      "starts from a save prepared at a moment that random play seldom reaches, and for a run's "
      "moment prepares it again whenever the monkey has left the run: event (the paths to a map "
      "event), defeat (a fight at the hero's last hit points), finale (a boss, in the best gear), "
      "ads (an event with ads on), merge (items to merge), poor (the coins, gems and energy all but spent) "
      "or challenge (a chaos challenge's last fight, in the best gear)",
      "MOMENT", ""}},
    RunMonkey);

}  // namespace
}  // namespace vellmoor
