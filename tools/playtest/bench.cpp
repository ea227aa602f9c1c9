#include <malloc.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <cstring>
#include <set>

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app/game.h"
#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/campaign/world_preview_graphics.h"
#include "hub/campaign/world_selector_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "idle/i_patrol_earnings_service.h"
#include "inventory/i_inventory_service.h"
#include "offers/bundles/ui/offer_bundle_accesses_controller.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "offers/purchases/iap_store.h"
#include "platform/assets/rasters.h"
#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/scene/stage.h"
#include "platform/system/diagnostics.h"
#include "platform/system/files.h"
#include "playtest/inventory_fill.h"
#include "playtest/subcommand.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_config.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_persistent_data.h"
#include "store/ui/store_graphics.h"
#include "support/battle_harness.h"
#include "support/hub_progress.h"
#include "support/player/campaign.h"
#include "support/player/player.h"
#include "support/tutorials.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

constexpr double kBattleSeconds = 6;
constexpr double kSettleSeconds = 1.5;
// A screen's first frames set it up: a change is followed for at least this long after the new screen first shows.
constexpr double kAfterShownSeconds = 1;
constexpr double kOffersSeconds = 5;
constexpr double kPatienceMilliseconds = 60'000;
constexpr auto kThreeEnemies = "encounter/config/world-1/cudgel_nob_and_nettle_and_filch";
// A long-time collector's inventory.
constexpr int kCollectorItems = 2000;
constexpr double kMemoryBattleSeconds = 0.25;
constexpr int kSavedRuns = 100;
// A still screen is measured once it has been left alone for a while, and then for long enough to even out.
constexpr double kRestSeconds = 5;
constexpr double kStillSeconds = 10;
// A session's walk draws what has asked for a drawing every that many stepped frames, as a player's game draws at
// rest: each screen and popup is drawn within its first frames, and the walk's many runs take minutes, not an hour.
constexpr int kSessionDrawsEveryFrames = 4;
// The session's peak is compared after these runs.
constexpr int kSessionEarlyRuns = 2;
constexpr int kLastWorld = 5;
const QStringList kParts = {"start", "screens", "battle", "reached", "far-on", "battles", "save", "still", "session"};

double Milliseconds(double seconds) {
    return std::round(seconds * 10'000) / 10;
}

// In MB, to a tenth.
double MegabytesOfKilobytes(qint64 kilobytes) {
    return std::round(static_cast<double>(kilobytes) / 102.4) / 10;
}
double MegabytesOfBytes(qint64 bytes) {
    return std::round(static_cast<double>(bytes) / 104857.6) / 10;
}

char* programName[] = {program_invocation_name, nullptr};
int programArguments = 1;

// The yardstick: what Qt Quick itself takes to show an empty window, on this machine, as the plain program of a few
// lines that vellmoor-bare-window is shows it: an application, a QML engine and a window with nothing in it, with Qt's
// own defaults (none of the game's settings before the application).
QJsonObject BareWindow() {
    QElapsedTimer clock;
    clock.start();
    const QGuiApplication application(programArguments, programName);
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { visible: true; width: 540; height: 960 }");
    auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
    if (!window) throw Error("The empty window did not load");
    // Waits until the window has drawn its first frame.
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    loop.exec();
    return {{"bare_window_ms", static_cast<double>(clock.elapsed())}, {"bare_rss_mb", Megabytes("VmHWM")}};
}

// A returning player's save, as the first launch leaves it.
QJsonObject FirstLaunch(const HarnessOptions& options) {
    GameHarness game(options);
    game.OpenMainMenu();
    game.Shutdown();
    if (!game.UnexpectedErrors().isEmpty()) throw Error("The first launch logged " + game.UnexpectedErrors().first());
    return {};
}

// As main() starts the game, until the main menu has been drawn: the time is taken as its first frame is swapped, as
// the empty window's is.
QJsonObject SecondLaunch(const QString& dataFolder) {
    QElapsedTimer clock;
    clock.start();
    Engine::Prepare();
    const QGuiApplication application(programArguments, programName);
    Engine engine(
        {.dataFolder = dataFolder, .showsWindowAtOnce = true, .buildsCanvasLater = true, .makesWindowWhenAsked = true});
    const Task<> started = StartGame();
    std::optional<double> drawnAt;
    bool isWatched = false;
    // Frames stepped, whether or not each was drawn.
    std::int64_t loadingFrames = 0;
    double loadingSeconds = 0;
    engine.RunWhile([&](const FrameTiming& frame) {
        // The first frame makes the window, and is drawn after this.
        if (!std::exchange(isWatched, true)) {
            QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, [&] {
                if (!drawnAt && started.IsCompleted()) drawnAt = static_cast<double>(clock.elapsed());
            });
        }
        if (!started.IsCompleted()) {
            loadingFrames = Time::Frame();
            loadingSeconds = frame.startedAt;
        }
        return !drawnAt && clock.elapsed() < kPatienceMilliseconds;
    });
    const double elapsed = drawnAt.value_or(static_cast<double>(clock.elapsed()));
    const QString screen = Diagnostics::Read("screen").toString();
    if (screen != Screens::MainMenu) throw Error("The second launch ended at " + screen + ", not the main menu");
    return {{"start_to_menu_ms", elapsed},
            {"loading_frames", static_cast<double>(loadingFrames)},
            {"loading_display_refreshes",
             std::round(loadingSeconds * std::clamp(Stage::Window().screen()->refreshRate(), 60.0, 144.0))}};
}

bool IsOpen(const QString& screen) {
    return Diagnostics::Read("screen").toString() == screen ||
           Diagnostics::Read("popups").toArray().contains(QJsonValue(screen));
}

double CpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Another process's processor time, all its threads, in seconds.
double CpuSecondsOf(pid_t process) {
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly)) throw Error("Cannot read the processor time of " + stat.fileName());
    const QByteArray line = stat.readAll();
    // The fields after the program's name, which is in parentheses and may hold spaces: utime and stime are 12 and 13.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return static_cast<double>(fields.value(11).toLongLong() + fields.value(12).toLongLong()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A program of the build, beside this one.
QString Sibling(const QString& name) {
    const QString path = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath() + '/' + name;
    if (!QFileInfo(path).isExecutable()) throw Error(path + " is not there: build it first");
    return path;
}

pid_t Spawn(const QStringList& command) {
    std::vector<QByteArray> words;
    for (const QString& word : command) words.push_back(QFile::encodeName(word));
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t process = 0;
    if (const int failure = posix_spawn(&process, argv[0], nullptr, nullptr, argv.data(), environ); failure != 0) {
        throw Error("Cannot start " + command.first() + ": " + std::strerror(failure));
    }
    return process;
}

void Stop(pid_t process) {
    kill(process, SIGTERM);
    int status = 0;
    waitpid(process, &status, 0);
}

// Milliseconds from the exec of `command` to the first top-level window that the X server maps for it, as the server
// tells it: the bench listens to the root window's children on `x`, and sleeps until the event comes.
double FirstWindowMilliseconds(xcb_connection_t* x, const QStringList& command) {
    QElapsedTimer clock;
    clock.start();
    const pid_t process = Spawn(command);
    const auto stop = qScopeGuard([process] { Stop(process); });
    pollfd connection{.fd = xcb_get_file_descriptor(x), .events = POLLIN, .revents = 0};
    while (clock.elapsed() < kPatienceMilliseconds) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const double at = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            const bool isMap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                               !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (isMap) return std::round(at * 10) / 10;
        }
        if (xcb_connection_has_error(x)) throw Error("The bench lost the X server");
        poll(&connection, 1, 1000);
    }
    throw Error(command.first() + " mapped no window within a minute");
}

double Middle(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The real game, as a player starts it on a returning player's save and as a new player starts it on nothing, and the
// empty window, started in turn. Each new player's start has a folder of its own.
QJsonObject FirstWindows(const QString& program, const QString& dataFolder, const QString& newPlayersFolder,
                         int starts) {
    const QStringList game = {Sibling(program), "--data-dir", dataFolder};
    const auto newPlayer = [&](int start) {
        return QStringList{Sibling(program), "--data-dir", newPlayersFolder + '/' + QString::number(start)};
    };
    const QStringList bare = {Sibling("vellmoor-bare-window")};
    // One connection throughout: a server that no client holds any more starts afresh, and refuses connections as it
    // does.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    const auto disconnect = qScopeGuard([x] { xcb_disconnect(x); });
    if (const int error = xcb_connection_has_error(x)) {
        throw Error(QString("The bench cannot reach the X server at %1 (error %2)").arg(qgetenv("DISPLAY")).arg(error));
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // Once this answer is back, the server sends every map from now on.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    std::vector<double> games;
    std::vector<double> newPlayers;
    std::vector<double> bares;
    for (int start = 0; start < starts; ++start) {
        bares.push_back(FirstWindowMilliseconds(x, bare));
        games.push_back(FirstWindowMilliseconds(x, game));
        newPlayers.push_back(FirstWindowMilliseconds(x, newPlayer(start)));
    }
    return {{"first_window_ms", Middle(games)},
            {"new_player_first_window_ms", Middle(newPlayers)},
            {"bare_first_window_ms", Middle(bares)},
            {"first_windows_each_ms",
             QJsonObject{
                 {"returning_player", ToJson(games)}, {"new_player", ToJson(newPlayers)}, {"bare", ToJson(bares)}}}};
}

// The empty window moving its one picture, left alone, as still_hub_cpu is.
QJsonObject BareMovingCpu() {
    const pid_t process = Spawn({Sibling("vellmoor-bare-window"), "--moving"});
    const auto stop = qScopeGuard([process] { Stop(process); });
    QThread::msleep(static_cast<unsigned long>(kRestSeconds * 1000));
    const double before = CpuSecondsOf(process);
    QThread::msleep(static_cast<unsigned long>(kStillSeconds * 1000));
    return {{"bare_moving_cpu", std::round(1000 * (CpuSecondsOf(process) - before) / kStillSeconds) / 10}};
}

// Plays on the real clock, drawing as the game does, until the condition holds.
void RunOnRealClockUntil(GameHarness& game, const std::function<bool()>& condition, const QString& what) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > kPatienceMilliseconds) throw Error("The bench waited a minute for " + what);
        game.RunOnRealClock(0.1);
    }
}

// Each main screen left alone, as a returning player comes to it in a session, on the real clock: processor time of
// every thread of the process, the renderer's included, and drawings a second. The campaign screen, the hub, is the
// first after the title, as at the start of a session; a battle waits for the player's first move.
QJsonObject StillScreens(HarnessOptions options) {
    options.isOnScreen = true;
    GameHarness game(options);
    Harness::InstallDownloads();
    game.OpenMainMenu();
    int draws = 0;
    const QObject counting;
    QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, &counting, [&] { ++draws; });
    QJsonObject shares;
    QJsonObject drawings;
    const auto leaveAlone = [&](const QString& screen) {
        game.RunOnRealClock(kRestSeconds);
        draws = 0;
        const double before = CpuSeconds();
        game.RunOnRealClock(kStillSeconds);
        shares[screen] = std::round(1000 * (CpuSeconds() - before) / kStillSeconds) / 10;
        drawings[screen] = std::round(10 * draws / kStillSeconds) / 10;
    };
    const auto open = [&](const QString& button, const QString& screen, const std::function<bool()>& isReady = {}) {
        game.Tap(button);
        RunOnRealClockUntil(game, [&] { return IsOpen(screen) && (!isReady || isReady()); }, screen);
    };
    leaveAlone(Screens::MainMenu);
    open("playButton", Screens::WorldSelector);
    leaveAlone(Screens::WorldSelector);
    open("inventoryTab", Screens::InventoryScene);
    leaveAlone(Screens::InventoryScene);
    open("storeTab", Screens::StoreScene, [&] {
        const auto* store = game.Find<StoreGraphics>("StoreScene");
        return store && store->IsSetup();
    });
    leaveAlone(Screens::StoreScene);
    open("adventureTab", Screens::WorldSelector);
    open("startAdventureButton", Screens::CombatScene, [] { return BattleHarness::CanAct(); });
    leaveAlone(Screens::CombatScene);
    game.Shutdown();
    if (!game.UnexpectedErrors().isEmpty()) throw Error("The still screens logged " + game.UnexpectedErrors().first());
    return {{"still_screens_cpu", shares},
            {"still_screens_draws_per_second", drawings},
            {"still_hub_cpu", shares[Screens::WorldSelector]},
            {"still_hub_draws_per_second", drawings[Screens::WorldSelector]}};
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// The longest gap between the starts of two frames in a row.
double LongestFrame(const std::vector<FrameTiming>& frames) {
    double longest = 0;
    for (std::size_t frame = 1; frame < frames.size(); ++frame) {
        longest = std::max(longest, frames[frame].startedAt - frames[frame - 1].startedAt);
    }
    return longest;
}

// What a button plays on its own screen before the change that it asks for, as the game's rules have it: the start of
// a run plays the world's clip, then waits half a second.
struct LeadIn {
    // The first drawing of the button's answer.
    std::function<bool()> isAnswered;
    // While the clip plays.
    std::function<bool()> isPlaying;
    double waitSeconds = 0;
};

struct TimedChange {
    // The longest that a frame took, from the tap on: the frame that loads the screen shows as the longest gap.
    double longestFrame = 0;
    // From the tap to the first drawing that shows the new screen.
    double tapToScreen = 0;
    // With a lead-in: from the tap to the first drawing of its answer, and from the end of the lead-in (its clip and
    // its wait) to the first drawing of the new screen. The clip's end is taken at the last drawing that still showed
    // it playing, so that the change is never measured shorter than it is.
    double tapToAnswer = 0;
    double leadInToScreen = 0;
};

// `isOpen` tells when the new screen is there, `isReady` when all of it has been made.
TimedChange TapAndTime(GameHarness& game, const QString& name, const std::function<bool()>& isOpen,
                       const std::function<bool()>& isReady, double seconds, const LeadIn& leadIn = {}) {
    game.RunUntil([&] { return game.CanTap(name); }, name);
    const QPointF point = *game.ReachablePoint(game.Find(name));
    QElapsedTimer clock;
    clock.start();
    std::optional<double> shown;
    std::optional<double> answered;
    std::optional<double> lastPlaying;
    const QMetaObject::Connection drawn = QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, [&] {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        if (!shown && isOpen()) shown = now;
        if (!leadIn.isAnswered || shown) return;
        if (!answered && leadIn.isAnswered()) answered = now;
        if (answered && leadIn.isPlaying()) lastPlaying = now;
    });
    game.Press(point);
    game.Release(point);
    double longest = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    std::vector<FrameTiming> frames = game.RunOnRealClock(seconds);
    const auto runOn = [&](double more) {
        const double last = frames.empty() ? 0 : frames.back().startedAt;
        for (FrameTiming frame : game.RunOnRealClock(more)) {
            frame.startedAt += last;
            frames.push_back(frame);
        }
    };
    // A loaded machine may need longer to make all of it.
    while ((!isOpen() || !isReady() || !shown) && clock.elapsed() < kPatienceMilliseconds / 3) runOn(kSettleSeconds);
    // One that showed late in the window is followed through its first frames.
    if (shown) {
        const double sinceShown = static_cast<double>(clock.nsecsElapsed()) / 1e9 - *shown;
        if (sinceShown < kAfterShownSeconds) runOn(kAfterShownSeconds - sinceShown);
    }
    QObject::disconnect(drawn);
    longest = std::max(longest, LongestFrame(frames));
    if (!isOpen() || !isReady() || !shown) throw Error("Tapping " + name + " did not open what it should");
    if (!leadIn.isAnswered) return {longest, *shown};
    if (!answered || !lastPlaying) throw Error("Tapping " + name + " did not play what it should first");
    return {longest, *shown, *answered, *shown - *lastPlaying - leadIn.waitSeconds};
}

// Times the screen changes that `body` makes with `change`, from the main menu on, in a window on the display. Gives
// each in milliseconds, by name.
QJsonObject TimeScreenChanges(
    HarnessOptions options,
    const std::function<void(GameHarness&,
                             const std::function<void(const QString& button, const QString& opens, const QString& name,
                                                      std::function<bool()>, double seconds, const LeadIn&)>&)>& body) {
    options.isOnScreen = true;
    GameHarness game(options);
    Harness::InstallDownloads();
    game.OpenMainMenu();
    // The game draws its window from the loading screen on, but stepped play has not yet let it be shown here: its
    // first drawing (bringing up the renderer and its shaders, about 80-100 ms) would be counted in the first change.
    game.RunOnRealClock(kSettleSeconds);
    QJsonObject changes;
    QJsonObject taps;
    QJsonObject leadIns;
    body(game, [&](const QString& button, const QString& opens, const QString& name, std::function<bool()> isReady,
                   double seconds, const LeadIn& leadIn) {
        const TimedChange change = TapAndTime(
            game, button, [&] { return IsOpen(opens); }, [&] { return !isReady || isReady(); }, seconds, leadIn);
        changes[name] = Milliseconds(change.longestFrame);
        if (!leadIn.isAnswered) {
            taps[name] = Milliseconds(change.tapToScreen);
            return;
        }
        // The lead-in is the game's own, played by the campaign screen: what the player waits for is the answer to the
        // tap, and then the change once the lead-in is over.
        taps[name] = Milliseconds(change.leadInToScreen);
        taps[name + ", the tap's answer"] = Milliseconds(change.tapToAnswer);
        leadIns[name] = Milliseconds(change.tapToScreen);
    });
    game.Shutdown();
    if (!game.UnexpectedErrors().isEmpty()) throw Error("The screen changes logged " + game.UnexpectedErrors().first());
    return {{"changes", changes}, {"taps", taps}, {"lead_ins", leadIns}};
}

double Longest(const QJsonObject& changes) {
    double longest = 0;
    for (const QJsonValue milliseconds : changes) longest = std::max(longest, milliseconds.toDouble());
    return longest;
}

QJsonObject ScreenChanges(const HarnessOptions& options) {
    const QJsonObject timed = TimeScreenChanges(options, [](GameHarness& game, const auto& timed) {
        const auto change = [&](const QString& button, const QString& opens, const QString& name,
                                const std::function<bool()>& isReady = {}, const LeadIn& leadIn = {}) {
            timed(button, opens, name, isReady, kSettleSeconds, leadIn);
        };
        const auto closePopup = [&] {
            game.Back();
            game.Advance(kSettleSeconds);
        };
        change("settingsButton", Screens::SettingsPopup, Screens::SettingsPopup);
        closePopup();
        change("playButton", Screens::WorldSelector, Screens::WorldSelector);
        // The store with all its sections, and back.
        // It makes its sections a frame each: all of them are made within the frames measured.
        change("storeTab", Screens::StoreScene, Screens::StoreScene, [&] {
            const auto* store = game.Find<StoreGraphics>("StoreScene");
            return store && store->IsSetup();
        });
        change("adventureTab", Screens::WorldSelector, QString(Screens::WorldSelector) + " from the store");
        // The second time, its QML has been compiled already.
        change("settingsButton", Screens::SettingsPopup, QString(Screens::SettingsPopup) + " again");
        closePopup();
        // The start of a run plays the world's clip on the campaign screen, and waits half a second after it.
        // The campaign screen, and its clip with it, goes when the battle comes.
        const QPointer<Animator> clip =
            game.Find<CampaignScreenGraphics>("WorldSelector")->worldSelector->SelectedWorld()->worldAnimator;
        const auto plays = [clip] { return clip && clip->CurrentState() == "world_startrun"; };
        change("startAdventureButton", Screens::CombatScene, Screens::CombatScene, {},
               {.isAnswered = plays,
                .isPlaying = [clip, plays] { return plays() && clip->IsPlaying(); },
                .waitSeconds = CampaignScreenGraphics::kSecondsAfterTheWorldsClip});
    });
    const QJsonObject changes = timed["changes"].toObject();
    const QJsonObject taps = timed["taps"].toObject();
    return {{"screen_change_ms", Longest(changes)},
            {"screen_changes", changes},
            {"tap_to_screen_ms", Longest(taps)},
            {"taps_to_screens", taps},
            {"tap_to_battle_with_its_lead_in_ms", timed["lead_ins"].toObject()[Screens::CombatScene]}};
}

// A player far on, so that the campaign screen shows every button and badge it has: a collector's inventory with a
// better item to wear, every world reached, the hero's track open with runes to buy, the wallets and the energy
// open, the piggy bank announced and part filled, the patrol five hours out, quests done and waiting to be claimed,
// the starter bundle and the last world's struggle bundle on offer, and every tutorial seen.
QJsonObject MakeFarOnPlayer(const HarnessOptions& options) {
    GameHarness game(options);
    Harness::InstallDownloads();
    FillInventory(game, kCollectorItems, static_cast<quint32>(options.seed));
    MarkAllTutorialsSeen();
    // The best health item lies unworn, as after a run that found it: the inventory's tab shows its badge.
    const auto inventory = Get<IInventoryService>();
    game.Await(inventory->UnwearAllSlots());
    for (const AttributeType slot : {AttributeType::Attack, AttributeType::Defense}) {
        if (const auto best = game.Await(inventory->GetRecommendedItem(slot)))
            game.Await(inventory->WearEquipment(best));
    }
    // The starter bundle is on offer, and opens by itself the first time.
    game.Await(Get<IBundleSupportService>()->ResetVisualized(OfferBundle::Starter));
    SetHighscore(game, {.ReachedWorld = 5, .ViewedWorld = 5, .ReachedStage = 5});
    // The hero's track opens after a few runs; its runes and the worn items' upgrades are within the coins' reach.
    const auto progression = Get<IProgressionManager>();
    for (int run = 0; run < 3; ++run) game.Await(progression->IncrementCharacterRuns());
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 250'000, "bench");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 850, "bench");
    game.Await(Get<IEnergyService>()->UnlockEnergyWallet());
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, true);
    for (int battle = 0; battle < 3; ++battle) {
        game.Await(Get<IPiggyBankService>()->AddPiggyPointsBasedOnCurrentlyActiveBankLevel());
    }
    const auto patrol = Get<IPatrolEarningsService>();
    game.Await(patrol->TryToStartEarnings());
    game.Await(patrol->AddMinutesInPatrolTime(300));
    game.Await(patrol->AddMinutesToRewardPoints(300));
    const auto quests = Get<IQuestServiceWrapper>();
    quests->RaiseEvent(QuestObjectiveEnum::NewAdventure, 2);
    quests->RaiseEvent(QuestObjectiveEnum::DefeatBoss);
    quests->RaiseEvent(QuestObjectiveEnum::DefeatMiniboss);
    for (int defeat = 0; defeat < 3; ++defeat) {
        game.Await(Get<IStruggleBundleUnlockService>()->TryIncreaseLastWorldDefeatCount(Character::Swordsman));
    }
    game.Advance(1);
    game.Shutdown();
    if (!game.UnexpectedErrors().isEmpty()) throw Error("The far-on save logged " + game.UnexpectedErrors().first());
    return {};
}

// That player's campaign screen, inventory and merge screen, each opened for the first time in the process.
QJsonObject FarOnScreenChanges(const HarnessOptions& options) {
    const QString items = QLocale(QLocale::English).toString(kCollectorItems);
    const QJsonObject timed = TimeScreenChanges(options, [&](GameHarness& game, const auto& timed) {
        // The offer bundles' buttons show once the purchase store has its prices.
        game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                      "the purchase store");
        const QString hub = QString(Screens::WorldSelector) + " with every button and badge";
        // Measured until its offers have come in, and the first of them has opened by itself.
        timed("playButton", Screens::WorldSelector, hub,
              [&] {
                  const auto offers = game.FindAll<OfferBundleAccessesController>();
                  return !offers.empty() && offers.front()->HasVisibleAccess();
              },
              kOffersSeconds, {});
        // What the campaign screen offers by itself once it has come in (the bundles) is closed, as a player does.
        const auto flow = Get<IScreenFlowController>();
        for (int popup = 0; popup < 5 && flow->GetPopupCount() > 0; ++popup) {
            game.Back();
            game.Advance(kOffersSeconds);
        }
        timed("inventoryTab", Screens::InventoryScene, QString(Screens::InventoryScene) + " with " + items + " items",
              {}, kSettleSeconds, {});
        timed(QString(Screens::InventoryScene) + "/mergeButton", Screens::MergeScene,
              QString(Screens::MergeScene) + " over " + items + " items", {}, kSettleSeconds, {});
    });
    const QJsonObject changes = timed["changes"].toObject();
    const QJsonObject taps = timed["taps"].toObject();
    return {{"far_on_screen_change_ms", Longest(changes)},
            {"far_on_screen_changes", changes},
            {"far_on_tap_to_screen_ms", Longest(taps)},
            {"far_on_taps_to_screens", taps}};
}

QJsonObject Battle(HarnessOptions options) {
    options.isOnScreen = true;
    BattleHarness game(options);
    game.Start({.deck = {"slash", "guarded_strike", "brace", "slash", "slash"}});
    game.RestartAt(kThreeEnemies);
    if (BattleHarness::EnemyCount() != 3) throw Error("The bench fight has no three enemies");
    // Stepped play has not drawn the window yet. Its first drawing brings up the renderer and its shaders and makes a
    // texture of every picture in the fight, as the battle's screen change does in the game: it is the opening, timed
    // on its own, not one of the battle's frames.
    const double firstDrawing = LongestFrame(game.RunOnRealClock(kSettleSeconds));

    int draws = 0;
    QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, [&] { ++draws; });
    // The enemies' turn, then the hand dealt anew, then idling.
    game.PressEndTurn();
    const std::vector<FrameTiming> frames = game.RunOnRealClock(kBattleSeconds);
    std::vector<double> work;
    for (const FrameTiming& frame : frames) work.push_back(frame.workSeconds);
    const double seconds = frames.back().startedAt - frames.front().startedAt;
    game.Shutdown();
    if (!game.UnexpectedErrors().isEmpty()) throw Error("The battle logged " + game.UnexpectedErrors().first());
    // Game frames: each is drawn on the same thread before the next is stepped. Qt may draw more often than that.
    const double framesPerSecond = static_cast<double>(frames.size() - 1) / seconds;
    return {{"battle_fps", std::round(10 * framesPerSecond) / 10},
            {"battle_draws_per_second", std::round(10 * draws / seconds) / 10},
            {"frame_work_p99_ms", Milliseconds(Percentile(work, 0.99))},
            {"battle_first_drawing_ms", Milliseconds(firstDrawing)},
            {"straight_to_battle_rss_mb", Megabytes("VmHWM")}};
}

// Peak memory of a battle reached as a player reaches it: the game started as main() starts it, the title, the
// campaign screen and its world, the start of a run and the battle, each drawn on the real clock as the player sees
// it, and then the enemies' turn and the hand dealt anew, as in the battle above.
QJsonObject BattleAsReached(HarnessOptions options) {
    options.isOnScreen = true;
    GameHarness game(options);
    game.OpenMainMenu();
    game.RunOnRealClock(kSettleSeconds);
    game.Tap("playButton");
    RunOnRealClockUntil(game, [] { return IsOpen(Screens::WorldSelector); }, "the campaign screen");
    game.RunOnRealClock(kSettleSeconds);
    game.Tap("startAdventureButton");
    RunOnRealClockUntil(game, [] { return IsOpen(Screens::CombatScene) && BattleHarness::CanAct(); }, "the battle");
    game.RunOnRealClock(kSettleSeconds);
    game.Tap("endTurn");
    game.RunOnRealClock(kBattleSeconds);
    game.Shutdown();
    if (!game.UnexpectedErrors().isEmpty()) throw Error("The battle reached logged " + game.UnexpectedErrors().first());
    return {{"rss_mb", Megabytes("VmHWM")}};
}

// Peak memory after the first battle, the tenth and the last of many, each won at once by pointer, in one process.
// The first battles warm up the allocator and the renderer's caches, so the tenth is where flat is judged from.
QJsonObject BattleMemory(HarnessOptions options, int battles) {
    options.isOnScreen = true;
    BattleHarness game(options);
    // Each slash fells an enemy.
    game.Start({.deck = {"slash", "slash", "slash", "slash", "slash"}, .attack = 1000});
    int afterFirst = 0;
    int afterTenth = 0;
    for (int battle = 1; battle <= battles; ++battle) {
        game.RestartAt(kThreeEnemies);
        // Drawn on the real clock for a moment, as in the battle measured above.
        game.RunOnRealClock(kMemoryBattleSeconds);
        for (int move = 0; move < 20 && !BattleHarness::IsOver(); ++move) {
            BattleHarness::ActionPoints() > 0 && BattleHarness::CardIn(0) ? game.Play(0) : game.EndTurn();
        }
        if (!BattleHarness::IsOver()) throw Error("Battle " + QString::number(battle) + " was not won at once");
        if (battle == 1) afterFirst = Megabytes("VmHWM");
        if (battle == 10) afterTenth = Megabytes("VmHWM");
    }
    const int afterLast = Megabytes("VmHWM");
    game.Shutdown();
    if (!game.UnexpectedErrors().isEmpty()) throw Error("The battles logged " + game.UnexpectedErrors().first());
    return {{"battle_rss_flat",
             QJsonObject{{"battles", battles},
                         {"after_first_mb", afterFirst},
                         {"after_tenth_mb", afterTenth},
                         {"after_last_mb", afterLast},
                         {"growth_percent", std::round(1000.0 * (afterLast - afterFirst) / afterFirst) / 10}}}};
}

// Counts, by place, the graphics programs that the renderer links: one for each pipeline it makes, loaded from Qt's
// program cache on disk or else compiled and then saved there, told by the cache's own debug messages, which go no
// further. A pipeline made again after the renderer has dropped its caches counts again.
class ProgramsMade {
public:
    explicit ProgramsMade(std::function<QString()> place) : place_(std::move(place)) {
        counting = this;
        QLoggingCategory::setFilterRules("qt.opengl.diskcache.debug=true");
        previous = qInstallMessageHandler(Hear);
    }
    ~ProgramsMade() {
        // The game's log may have put its own handler back at shut-down: that one then stays.
        if (const QtMessageHandler current = qInstallMessageHandler(previous); current != Hear) {
            qInstallMessageHandler(current);
        }
        QLoggingCategory::setFilterRules("qt.opengl.diskcache.debug=false");
        counting = nullptr;
    }
    ProgramsMade(const ProgramsMade&) = delete;
    ProgramsMade& operator=(const ProgramsMade&) = delete;

    // By place, how many were made and how many of them were different programs; and forgotten.
    QJsonObject Take() {
        QJsonObject made;
        QJsonObject different;
        for (const auto& [place, count] : std::exchange(made_, {})) made[place] = static_cast<double>(count);
        for (const auto& [place, keys] : std::exchange(keys_, {})) different[place] = static_cast<double>(keys.size());
        QJsonObject programs{{"made", made}, {"different", different}};
        programs["compiled"] = static_cast<double>(std::exchange(compiled_, 0));
        return programs;
    }

private:
    static void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (counting && context.category && std::strcmp(context.category, "qt.opengl.diskcache") == 0) {
            counting->Heard(message);
            return;
        }
        if (previous) previous(type, context, message);
    }
    void Heard(const QString& message) {
        static const QString loaded = "Program binary received from cache, ";
        static const QString saved = "Program binary is ";
        const QString place = place_();
        if (message.startsWith(loaded)) {
            ++made_[place];
            keys_[place].insert(message.section(' ', -1));
        } else if (message.startsWith(saved)) {
            ++made_[place];
            ++compiled_;
        }
    }

    static inline ProgramsMade* counting = nullptr;
    static inline QtMessageHandler previous = nullptr;
    std::function<QString()> place_;
    std::map<QString, std::int64_t> made_;
    std::map<QString, std::set<QString>> keys_;
    std::int64_t compiled_ = 0;
};

// Follows the peak of resident memory at each place of the game, the top popup or else the screen, by name: sampled
// at the end of every frame and after every drawing, and any rise of the process's peak between two samples is given
// to the place of the later.
class PlacePeaks {
public:
    PlacePeaks() {
        FrameLoop::EveryFrame(Phase::EndOfFrame, life_, [this] { Sample(); });
        Rasters::OnMade.Subscribe(life_, [this](const QString&) { ++rastersMade_[Place()]; });
        QObject::connect(&Stage::Window(), &QQuickWindow::frameSwapped, &context_, [this] {
            ++drawings_;
            Sample();
        });
    }

    void Sample() {
        const auto [resident, peak] = ReadResidentMemory();
        const QString name = Place();
        qint64& held = peaks_[name];
        held = std::max({held, resident, peak > lastPeak_ ? peak : 0});
        lastPeak_ = peak;
        rasterPeak_ = std::max(rasterPeak_, Rasters::CachedBytes());
        qsizetype& rasters = heldRasters_[name];
        rasters = std::max(rasters, Rasters::HeldBytes());
    }

    static QString Place() {
        const QString popup = Player::TopPopup();
        const QString place = popup.isEmpty() ? Player::Screen() : popup;
        return place.isEmpty() ? QString("loading") : place;
    }

    // In MB, by place, and forgotten.
    QJsonObject Take() {
        QJsonObject peaks;
        for (const auto& [place, kilobytes] : std::exchange(peaks_, {})) {
            peaks[place] = MegabytesOfKilobytes(kilobytes);
        }
        return peaks;
    }
    // The raster cache's peak, and at each place the peak of what the stage held of it, and forgotten.
    QJsonObject TakeRasterPeaks() {
        QJsonObject held;
        for (const auto& [place, bytes] : std::exchange(heldRasters_, {})) held[place] = MegabytesOfBytes(bytes);
        QJsonObject drawn;
        for (const auto& [place, count] : std::exchange(rastersMade_, {})) drawn[place] = static_cast<double>(count);
        return {{"cached_mb", MegabytesOfBytes(std::exchange(rasterPeak_, 0))}, {"held_mb", held}, {"drawn", drawn}};
    }
    std::int64_t Drawings() const { return drawings_; }
    // Starts the process's peak of resident memory anew from what it holds now (VmHWM), after giving the peak so far
    // to the place where it was reached; in MB, the peak so far.
    int ResetProcessPeak() {
        Sample();
        const int peak = Megabytes("VmHWM");
        QFile clearRefs("/proc/self/clear_refs");
        if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
            throw Error("The peak of resident memory cannot be started anew: " + clearRefs.errorString());
        clearRefs.close();
        lastPeak_ = 0;
        return peak;
    }

private:
    std::map<QString, qint64> peaks_;
    qint64 lastPeak_ = 0;
    qsizetype rasterPeak_ = 0;
    std::map<QString, qsizetype> heldRasters_;
    std::int64_t drawings_ = 0;
    std::map<QString, std::int64_t> rastersMade_;
    const QObject context_;
    Lifetime life_;
};

// This process's resident memory now by kind of mapping, in MB, from /proc/self/smaps: the allocator's main heap,
// every other anonymous mapping (the allocator's other arenas, its large blocks, the drivers' own mappings) and the
// mapped files (the program and its libraries).
QJsonObject ResidentByMapping() {
    const QByteArray smaps = ReadWholeFile("/proc/self/smaps");
    qint64 heap = 0;
    qint64 anonymous = 0;
    qint64 files = 0;
    qint64* kind = nullptr;
    for (const QByteArray& line : smaps.split('\n')) {
        if (line.isEmpty()) continue;
        if (line.startsWith("Rss:")) {
            if (kind) *kind += line.mid(4).trimmed().split(' ').first().toLongLong();
            continue;
        }
        // A mapping's own line begins with its range, "start-end", in lower-case hexadecimal; its fields with a name.
        const qsizetype dash = line.indexOf('-');
        if (dash <= 0 || line.indexOf(':') < dash) continue;
        // The range, permissions, offset, device and inode, then the path, if any.
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QByteArray path = fields.size() > 5 ? fields[5] : QByteArray();
        kind = path == "[heap]" ? &heap : path.isEmpty() || path.startsWith('[') ? &anonymous : &files;
    }
    // And what the allocator has given out and holds free, in every arena, resident or not: free memory that stays
    // resident is the allocator's spread.
    const struct mallinfo2 allocator = mallinfo2();
    return {{"heap_mb", MegabytesOfKilobytes(heap)},
            {"anonymous_mb", MegabytesOfKilobytes(anonymous)},
            {"files_mb", MegabytesOfKilobytes(files)},
            {"allocated_mb", MegabytesOfBytes(static_cast<qint64>(allocator.uordblks + allocator.hblkhd))},
            {"allocator_free_mb", MegabytesOfBytes(static_cast<qint64>(allocator.fordblks))}};
}

// The items on the stage, visible or not.
int ItemsOnStage(const QQuickItem* item = Stage::Root()) {
    int items = 1;
    for (const QQuickItem* child : item->childItems()) items += ItemsOnStage(child);
    return items;
}

// A whole session as a returning player plays it, by pointer through the game's own menus and popups: the title and
// its welcome, the campaign screen and the offers it opens, a run in the furthest world reached played to its end
// (every battle, reward and popup it brings, and the run's end), then the campaign screen again, the inventory and the
// store. Stepped play, drawn as the game draws, with the sound device where there is one. Then more runs, each followed
// by the same three screens, so that the peak after many can be set beside the peak after a few.
QJsonObject Session(HarnessOptions options, int runs) {
    options.isOnScreen = true;
    options.drawsEveryFrames = kSessionDrawsEveryFrames;
    options.opensSoundDevice = true;
    GameHarness game(options);
    Harness::InstallDownloads();
    game.BecomeReturningPlayer();
    // The harness's returning player has had the title's welcome and every bundle's offer, so that no test meets a
    // popup it did not ask for. The session meets them as the game's own rules bring them to a player: the welcome on
    // the title, the starter bundle's offer on the campaign screen, a struggle bundle's after the defeats that open it.
    game.Await(Get<ITutorialService>()->ResetSeen(TutorialKey::FirstAccessIntro));
    for (const OfferBundle bundle : OfferBundleNames::All()) {
        game.Await(Get<IBundleSupportService>()->ResetVisualized(bundle));
    }
    game.Await(MainMenuGraphics::Open());
    PlacePeaks peaks;
    ProgramsMade programs(&PlacePeaks::Place);
    Player player(game, Policy::Named("greedy", static_cast<quint32>(options.seed)));
    const QString energy = EnumName(Credits::Energy);
    const double startingEnergy = Get<ICredits>()->GetCreditValue(energy);
    const auto open = [&](const QString& button, const QString& screen, const std::function<bool()>& isReady = {}) {
        game.Tap(button);
        game.RunUntil([&] { return Player::Screen() == screen && (!isReady || isReady()); }, screen);
        game.Advance(kSettleSeconds);
    };
    QJsonObject firstSession;
    QJsonObject afterRuns;
    QJsonObject rasters;
    QJsonObject firstPrograms;
    QJsonArray byRun;
    // The process's peak over the runs before the last start anew.
    int peakBefore = 0;
    for (int run = 1; run <= runs; ++run) {
        // A player waits for the energy between runs.
        Get<ICredits>()->SetCredits(energy, startingEnergy, "bench");
        const auto progression = Get<IProgressionManager>();
        const RunHighscore best =
            game.Await(progression->GetCharacterRunHighscore(progression->GetSelectedCharacter()));
        const int world = std::clamp(best.ReachedWorld, 1, kLastWorld);
        // Each run's own peak, so that a rise from run to run shows where it comes, and not only that it came.
        peakBefore = std::max(peakBefore, peaks.ResetProcessPeak());
        player.PlayRun(world);
        open("inventoryTab", Screens::InventoryScene);
        open("storeTab", Screens::StoreScene, [&] {
            const auto* store = game.Find<StoreGraphics>("StoreScene");
            return store && store->IsSetup();
        });
        open("adventureTab", Screens::WorldSelector);
        const int runPeak = Megabytes("VmHWM");
        byRun.append(QJsonObject{{"run", run},
                                 {"world", world},
                                 {"peak_mb", runPeak},
                                 {"campaign_mb", Megabytes("VmRSS")},
                                 {"campaign_by_mapping", ResidentByMapping()},
                                 {"campaign_items", ItemsOnStage()},
                                 {"campaign_rasters_mb", MegabytesOfBytes(Rasters::CachedBytes())},
                                 {"campaign_rasters_held_mb", MegabytesOfBytes(Rasters::HeldBytes())}});
        if (run == 1) {
            firstSession = peaks.Take();
            rasters = peaks.TakeRasterPeaks();
            firstPrograms = programs.Take();
        }
        if (run == kSessionEarlyRuns || run == runs) {
            afterRuns[QString("after_%1_runs_mb").arg(run)] = std::max(peakBefore, runPeak);
        }
    }
    game.Shutdown();
    if (!game.UnexpectedErrors().isEmpty()) throw Error("The session logged " + game.UnexpectedErrors().first());
    afterRuns["runs"] = runs;
    afterRuns["drawings"] = static_cast<double>(peaks.Drawings());
    return {{"session_rss_mb", firstSession},
            {"session_rss_over_runs", afterRuns},
            {"session_rss_by_run", byRun},
            {"session_rasters", rasters},
            {"session_rasters_after_the_first_run", peaks.TakeRasterPeaks()},
            {"session_programs", firstPrograms},
            {"session_programs_after_the_first_run", programs.Take()}};
}

// The player's save after many short runs, each given up at its first battle, as a player who has had enough
// does: the files of the data folder that hold the player's own progress and choices.
QJsonObject SaveAfterRuns(const HarnessOptions& options) {
    QElapsedTimer clock;
    clock.start();
    {
        GameHarness game(options);
        Campaign campaign(game, {}, static_cast<quint32>(options.seed));
        for (int run = 0; run < kSavedRuns; ++run) campaign.GiveUpRun();
        game.Shutdown();
        if (!game.UnexpectedErrors().isEmpty()) throw Error("The runs logged " + game.UnexpectedErrors().first());
    }
    QJsonObject files;
    qint64 bytes = 0;
    const QDir folder(options.dataFolder);
    for (const QFileInfo& file :
         folder.entryInfoList({"CloudData.db*", "LocalData.db*", "preferences.json"}, QDir::Files, QDir::Name)) {
        files[file.fileName()] = file.size();
        bytes += file.size();
    }
    return {{"save_kb_after_100_runs", std::round(bytes / 102.4) / 10},
            {"save_files_after_100_runs", files},
            {"save_runs_seconds", std::round(clock.elapsed() / 100.0) / 10}};
}

void Bench(Invocation& invocation) {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" || qEnvironmentVariableIsEmpty("DISPLAY")) {
        throw Error("bench needs a display: run it under xvfb-run");
    }
    const QTemporaryDir scratch;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    HarnessOptions options = invocation.options;
    if (options.dataFolder.isEmpty()) options.dataFolder = scratch.filePath("data");
    QJsonObject& report = invocation.report;
    const auto add = [&](const QJsonObject& figures) {
        for (auto figure = figures.begin(); figure != figures.end(); ++figure) report[figure.key()] = *figure;
    };

    // Each part runs in a process of its own, so that its clock and its memory begin at nothing.
    const QStringList only = invocation.arguments.value("only").split(',', Qt::SkipEmptyParts);
    for (const QString& part : only) {
        if (!kParts.contains(part)) throw Error("bench has no part " + part + "; its parts are " + kParts.join(", "));
    }
    const auto wanted = [&](const QString& part) { return only.isEmpty() || only.contains(part); };
    // For a profiler, which follows no copy of the process: one part, in this process, without the empty window.
    const bool inProcess = invocation.arguments.isSet("in-process");
    if (inProcess && (only.size() != 1 || only.contains("start") || only.contains("far-on"))) {
        throw Error("--in-process measures one part, named with --only, that runs in one process: not start or far-on");
    }
    const auto ReportFromNewProcess = [&](const QString& what, const std::function<QJsonObject()>& body) {
        return inProcess ? body() : vellmoor::ReportFromNewProcess(what, body);
    };
    if (!inProcess) add(ReportFromNewProcess("Measuring the empty window", BareWindow));
    if (wanted("start")) {
        ReportFromNewProcess("The first launch", [&] { return FirstLaunch(options); });
        add(ReportFromNewProcess("Measuring the second launch", [&] { return SecondLaunch(options.dataFolder); }));
        if (!inProcess) {
            add(FirstWindows(invocation.arguments.value("game"), options.dataFolder, scratch.filePath("new-players"),
                             invocation.Number("window-starts", 1)));
        }
    }
    if (wanted("screens")) {
        add(ReportFromNewProcess("Measuring the screen changes", [&] {
            return ScreenChanges({.dataFolder = scratch.filePath("screens"), .seed = options.seed});
        }));
    }
    if (wanted("battle")) {
        add(ReportFromNewProcess("Measuring the battle", [&] {
            return Battle({.dataFolder = scratch.filePath("battle"), .seed = options.seed});
        }));
    }
    if (wanted("reached")) {
        add(ReportFromNewProcess("Measuring the battle reached from the title", [&] {
            return BattleAsReached({.dataFolder = scratch.filePath("battle-reached"), .seed = options.seed});
        }));
    }
    if (wanted("far-on")) {
        // The far-on player's save is made in one process and opened in the next, as after a restart.
        const HarnessOptions farOn{.dataFolder = scratch.filePath("far-on"), .seed = options.seed};
        ReportFromNewProcess("Making a far-on player", [&] { return MakeFarOnPlayer(farOn); });
        add(ReportFromNewProcess("Measuring the far-on player's screen changes",
                                 [&] { return FarOnScreenChanges(farOn); }));
    }
    if (wanted("battles")) {
        add(ReportFromNewProcess("Measuring the memory over many battles", [&] {
            return BattleMemory({.dataFolder = scratch.filePath("battles"), .seed = options.seed},
                                invocation.Number("battles", 1));
        }));
    }
    if (wanted("still")) {
        if (!inProcess) add(BareMovingCpu());
        add(ReportFromNewProcess("Measuring the still screens", [&] {
            return StillScreens({.dataFolder = scratch.filePath("still"), .seed = options.seed});
        }));
    }
    if (wanted("session")) {
        add(ReportFromNewProcess("Measuring the memory through a session", [&] {
            return Session({.dataFolder = scratch.filePath("session"), .seed = options.seed},
                           invocation.Number("session-runs", kSessionEarlyRuns));
        }));
    }
    if (wanted("save")) {
        add(ReportFromNewProcess("Measuring the save after many runs", [&] {
            return SaveAfterRuns({.dataFolder = scratch.filePath("runs"), .seed = options.seed});
        }));
    }
}

const Subcommand bench("bench",
                       "measures, on the real clock in a window on the display, the start, a battle of three "
                       "enemies, screen changes (also a far-on player's campaign screen, inventory and merge screen) "
                       "and memory, beside an empty Qt Quick window; then memory over many battles and through a "
                       "session of many runs, and the save's size after many runs",
                       {{"only",
                         "measures only these parts, separated by commas: start (with the first windows), screens, "
                         "battle, reached (a battle reached from the title, for its memory), far-on, battles (memory "
                         "over many battles), save and "
                         "still (each main screen's processor time at rest, beside the empty window moving a picture), "
                         "session (peak memory at each screen of a whole run played through the menus, then over "
                         "more runs); the empty window is always measured",
                         "PARTS"},
                        {"battles", "how many battles the memory is measured over (default 50)", "N", "50"},
                        {"window-starts",
                         "how many times each program is started, in turn, for its first window; the middle time "
                         "is kept (default 60)",
                         "N", "60"},
                        {"session-runs",
                         "how many runs the session plays, each followed by the campaign screen, the inventory and "
                         "the store (default 20)",
                         "N", "20"},
                        {"in-process", "measures the one part named with --only in this process, for a profiler"},
                        {"game", "the game program, beside this one, whose first window is timed (default vellmoor)",
                         "PROGRAM", "vellmoor"}},
                       Bench);

}  // namespace
}  // namespace vellmoor
