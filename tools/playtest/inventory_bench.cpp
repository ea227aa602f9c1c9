#include <QElapsedTimer>
#include <QJsonArray>

#include "app/game.h"
#include "core/game_services.h"
#include "inventory/equipment_library.h"
#include "inventory/inventory_service.h"
#include "inventory/inventory_sorting.h"
#include "inventory/views/equipment_list_screen_graphics.h"
#include "inventory/views/item_frame.h"
#include "platform/records/sql_connection.h"
#include "platform/system/random.h"
#include "playtest/inventory_fill.h"
#include "playtest/subcommand.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

void FillInventory(GameHarness& game, int count, quint32 seed) {
    game.Boot();
    const Ref<IInventoryService> items = Get<IInventoryService>();
    std::vector<Ref<const EquipmentEntry>> entries;
    const auto library = items->GetEquipmentLibrary();
    for (const auto& row : library->LibraryEntries) entries.push_back(game.Await(row.GetMyEquipmentEntry()));
    std::ranges::sort(entries, {}, &EquipmentEntry::Id);
    if (entries.empty()) throw Error("The catalogue has no items");

    RandomGenerator draw(seed);
    const Lifetime listening;
    std::vector<Ref<Equipment>> earned;
    items->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> item) { earned.push_back(item); });
    for (int made = 0; made < count; ++made) {
        const auto& entry = entries[draw.Range(0, static_cast<int>(entries.size()))];
        items->EarnEquipment(entry, static_cast<EquipmentTier>(draw.Range(0, 3)));
    }
    for (const Ref<Equipment>& item : earned) {
        if (const int levels = draw.Range(0, 9); levels > 0) items->UpgradeEquipment(item, levels);
    }
    // The save runs one request a frame, and each item makes several; a read queued behind them ends when all are
    // written.
    const Task<bool> written = items->HasAnyEquipment();
    game.RunUntil([&] { return written.IsCompleted(); }, "the items to be written", count);
    for (const AttributeType slot : EnumValues<AttributeType>()) {
        if (const auto best = game.Await(items->GetRecommendedItem(slot))) game.Await(items->WearEquipment(best));
    }
    // A player with this many items has long since read the inventory's introduction.
    game.Await(Get<ITutorialService>()->SetSeen(TutorialKey::InventoryIntroduction));
}

namespace {

constexpr double kFrameBudgetMs = 16;
constexpr double kOpeningBudgetMs = 150;

double Rounded(double milliseconds) {
    return std::round(milliseconds * 100) / 100;
}

Ref<IInventoryService> Items() {
    return Get<IInventoryService>();
}

// Times every frame that a piece of work spans, from the frame that starts it to the one in which it ends.
class FrameMeter {
public:
    using Action = std::function<void()>;

    explicit FrameMeter(GameHarness& game) : game_(game) {}

    // `start` begins the work and gives its task; work that is done at once gives a finished one.
    template <class Start>
    auto Measure(const QString& name, Start start) {
        std::optional<decltype(start())> task;
        MeasureFrames(name, {[&] { task.emplace(start()); }}, [&] { return task->IsCompleted(); });
        return task->Result();
    }

    // Runs one action at the start of each frame, as a hand does a tap or a drag, until they are all done and the
    // game has reached where they lead. Gives the time that the frames took in all.
    double MeasureFrames(const QString& name, const std::vector<Action>& actions, const std::function<bool()>& isDone) {
        // A merge's result waits for the save, whose queue may hold a request for every item of a long list.
        constexpr int kMostFrames = 20000;
        QElapsedTimer frame;
        int frames = 0;
        double worst = 0;
        double total = 0;
        do {
            frame.start();
            if (frames < static_cast<int>(actions.size())) actions[frames]();
            game_.Step();
            const double milliseconds = static_cast<double>(frame.nsecsElapsed()) / 1e6;
            worst = std::max(worst, milliseconds);
            total += milliseconds;
            if (++frames > kMostFrames)
                throw Error(name + " did not end within " + QString::number(kMostFrames) + " frames");
        } while (frames < static_cast<int>(actions.size()) || !isDone());
        worstFrame_ = std::max(worstFrame_, worst);
        steps_.append(QJsonObject{
            {"step", name}, {"frames", frames}, {"worst_frame_ms", Rounded(worst)}, {"total_ms", Rounded(total)}});
        return total;
    }

    double WorstFrame() const { return worstFrame_; }
    const QJsonArray& Steps() const { return steps_; }

private:
    GameHarness& game_;
    double worstFrame_ = 0;
    QJsonArray steps_;
};

// What the screens ask of the inventory, in the order in which a visit to them asks it.
QJsonObject AnswerQueries(GameHarness& game, bool isDiskOffTheFrame) {
    // The game itself waits for the disk on a thread of its own; the harness by default waits in the frame.
    SqlConnection::WaitsForDisk = isDiskOffTheFrame;
    // The whole start is timed too, for comparison; most of its work is not the inventory's, so it is not judged.
    FrameMeter boot(game);
    boot.Measure("boot", [] { return LoadGame(); });
    FrameMeter meter(game);

    meter.Measure("load", [] { return InventoryService::Create(); });
    const EquipmentList all = meter.Measure("list_all", [] { return Items()->LoadAndGetEquipments(Character::None); });
    meter.Measure("list_witch", [] { return Items()->LoadAndGetEquipments(Character::Witch); });
    meter.Measure("worn", [] { return Items()->GetEquippedEquipments(Character::Swordsman); });
    for (const EquipmentSorting criterion : EnumValues<EquipmentSorting>()) {
        meter.Measure("sort_" + EnumName(criterion).toLower(), [&] {
            InventorySorting::List list;
            for (const Ref<Equipment>& item : all) list.push_back({item});
            InventorySorting::SortByPrioritizingNonBlocked(criterion, list);
            return Task<>();
        });
    }

    const auto upgradable = std::ranges::find_if(all, [&](const Ref<Equipment>& item) {
        return item->Entry->Owner == Character::Swordsman && Items()->GetUpgradePrice(*item).AvailableLevels > 0;
    });
    if (upgradable != all.end()) {
        meter.Measure("upgrade", [&] {
            Items()->UpgradeEquipment(*upgradable, 1);
            return Task<>();
        });
    }
    meter.Measure("recommend_after_change",
                  [] { return Items()->GetRecommendedItem(AttributeType::Attack, Character::Swordsman); });
    meter.Measure("recommend_other_hero",
                  [] { return Items()->GetRecommendedItem(AttributeType::Health, Character::Witch); });
    const auto recyclable = std::ranges::find_if(all, [&](const Ref<Equipment>& item) {
        return item->Entry->Owner == Character::Swordsman && Items()->CheckIfCanBeRecycled(*item);
    });
    if (recyclable != all.end()) {
        meter.Measure("recycle", [&] {
            Items()->RecycleEquipment(*recyclable);
            return Task<>();
        });
    }
    meter.Measure("worn_after_recycle", [] { return Items()->GetEquippedEquipments(std::nullopt); });
    const BatchMergeResult merged =
        meter.Measure("merge_all", [] { return Items()->MergeAllMergeableEquipments(Character::Swordsman); });
    const EquipmentList left =
        meter.Measure("list_after_merge", [] { return Items()->LoadAndGetEquipments(Character::None); });

    SqlConnection::WaitsForDisk = false;
    return {{"worst_frame_ms", Rounded(meter.WorstFrame())},      {"boot", boot.Steps().first()},
            {"items_before_merge", static_cast<int>(all.size())}, {"merges", merged.MergeCount},
            {"items_after_merge", static_cast<int>(left.size())}, {"steps", meter.Steps()}};
}

// A player's hand on the real screens: each gesture is timed frame by frame, up to where it leads.
class Hand {
public:
    Hand(GameHarness& game, FrameMeter& meter) : game_(game), meter_(meter) {}

    // Waits, untimed, until the item can be tapped, then times the tap and what follows until `isDone`.
    double Tap(const QString& step, QQuickItem* item, const std::function<bool()>& isDone) {
        if (!item) throw Error(step + ": nothing to tap");
        game_.RunUntil([&] { return game_.ReachablePoint(item).has_value(); }, step);
        const QPointF point = *game_.ReachablePoint(item);
        return meter_.MeasureFrames(step, {[&] { game_.Press(point), game_.Release(point); }}, isDone);
    }
    double Tap(const QString& step, const QString& name, const std::function<bool()>& isDone) {
        game_.RunUntil([&] { return game_.CanTap(name); }, name);
        return Tap(step, game_.Find(name), isDone);
    }

    // A drag over the frames of a quick swipe, timed until `isDone`.
    void Drag(const QString& step, QPointF from, QPointF to, const std::function<bool()>& isDone) {
        constexpr int kFrames = 8;
        std::vector<FrameMeter::Action> actions{[=, this] { game_.Press(from); }};
        for (int frame = 1; frame <= kFrames; ++frame) {
            actions.push_back([=, this] { game_.MoveTo(from + (to - from) * frame / kFrames); });
        }
        actions.push_back([=, this] { game_.Release(to); });
        meter_.MeasureFrames(step, actions, isDone);
    }

private:
    GameHarness& game_;
    FrameMeter& meter_;
};

// Every item tile that exists under the item, shown or waiting in a pool.
int TileCount(QQuickItem* item) {
    if (!item) return 0;
    int count = qobject_cast<InventoryItemFrameController*>(item) ? 1 : 0;
    for (QQuickItem* child : item->childItems()) count += TileCount(child);
    return count;
}

// The tiles that a list of the screen holds, and the most that it may: the rows that fit in its window, and one more
// cut by each edge, with its pool.
struct ListTiles {
    int created = 0;
    int allowed = 0;
};
ListTiles CountListTiles(GameHarness& game) {
    ListTiles tiles;
    for (auto* list : game.FindAll<EquipmentsScrollDisplayerGraphics>()) {
        tiles.created += TileCount(list);
        const qreal row = list->shellSize + list->spacing;
        const int rows = static_cast<int>(std::ceil(list->scrollRect->height() / row)) + 2;
        tiles.allowed += rows * list->columns + list->poolSize;
    }
    return tiles;
}

template <class T>
T* Above(QQuickItem* item) {
    while (item && !qobject_cast<T*>(item)) item = item->parentItem();
    return qobject_cast<T*>(item);
}

// The list of the screen on show, found through one of its tiles.
ScrollView* ItemList(GameHarness& game) {
    for (auto* tile : game.FindAll<InventoryItemFrameController>()) {
        if (auto* list = Above<ScrollView>(tile)) return list;
    }
    throw Error("The screen shows no list of items");
}

// The tiles of the list, in reach, top to bottom.
std::vector<InventoryItemFrameController*> ListedTiles(GameHarness& game, ScrollView* list) {
    std::vector<InventoryItemFrameController*> tiles;
    for (auto* tile : game.FindAll<InventoryItemFrameController>()) {
        if (tile->Equipment && list->isAncestorOf(tile) && game.ReachablePoint(tile)) tiles.push_back(tile);
    }
    std::ranges::sort(tiles, {}, [](QQuickItem* tile) { return tile->mapToScene({0, 0}).y(); });
    return tiles;
}

// Opens the inventory and the merge screen from the campaign, and uses them as a player does, by pointer.
QJsonObject UseScreens(GameHarness& game) {
    SqlConnection::WaitsForDisk = true;
    game.OpenCampaign();
    const auto flow = Get<IScreenFlowController>();
    if (!flow->HasScreen(Screens::InventoryScene) || !flow->HasScreen(Screens::MergeScene)) {
        SqlConnection::WaitsForDisk = false;
        return {{"skipped", "the game has no inventory or merge screen"}};
    }
    // A screen is open once it has faded in: a button that it always shows can be pressed.
    const auto isStill = [&](const QString& screen) {
        const QString shown = screen + (screen == Screens::MergeScene ? "/mergeCancel" : "/sortButton");
        return [&, screen, shown] {
            return flow->GetCurrentScreenName() == screen && flow->GetTopPopupName().isEmpty() &&
                   !flow->IsInTransition() && !Get<ITouchBlockerService>()->IsBlocked() && game.CanTap(shown);
        };
    };
    // A popup takes the back key once it has opened.
    const auto hasPopup = [&] {
        return !flow->GetTopPopupName().isEmpty() && !flow->IsInTransition() &&
               !Get<ITouchBlockerService>()->IsBlocked();
    };
    FrameMeter meter(game);
    Hand hand(game, meter);
    int mostTiles = 0;
    int mostAllowed = 0;
    bool isOverPool = false;
    const auto countTiles = [&] {
        const ListTiles tiles = CountListTiles(game);
        mostTiles = std::max(mostTiles, tiles.created);
        mostAllowed = std::max(mostAllowed, tiles.allowed);
        isOverPool |= tiles.created > tiles.allowed;
    };

    const double inventoryOpening = hand.Tap("open_inventory", "inventoryTab", isStill(Screens::InventoryScene));
    countTiles();
    ScrollView* list = ItemList(game);
    const QPointF middle = list->mapToScene(list->boundingRect().center());
    // A swipe over most of the list's height, starting and ending inside it.
    const QPointF stroke(0, list->height() * 0.4);
    const auto isStopped = [&] { return !list->IsMoving(); };
    for (int swipe = 0; swipe < 6; ++swipe) {
        hand.Drag("scroll_down", middle + stroke, middle - stroke, isStopped);
        countTiles();
    }
    if (list->Offset() <= 0) throw Error("The swipes did not move the inventory's list");
    for (int swipe = 0; swipe < 6; ++swipe) {
        hand.Drag("scroll_up", middle - stroke, middle + stroke, isStopped);
        countTiles();
    }
    // Round every criterion, back to the first.
    for (int press = 0; press < 6; ++press) {
        hand.Tap("sort", game.Find(QString(Screens::InventoryScene) + "/sortButton"), isStill(Screens::InventoryScene));
        countTiles();
    }
    hand.Tap("select_item", ListedTiles(game, list).at(0), hasPopup);
    meter.MeasureFrames("close_item", {[&] { game.Back(); }}, isStill(Screens::InventoryScene));

    const double mergeOpening =
        hand.Tap("open_merge", QString(Screens::InventoryScene) + "/mergeButton", isStill(Screens::MergeScene));
    countTiles();
    list = ItemList(game);
    const QPointF mergeMiddle = list->mapToScene(list->boundingRect().center());
    const QString mergeButton = QString(Screens::MergeScene) + "/mergeButton";
    // The first tile is the main item; then only what can go with it takes a tap, and the next ones fill its places.
    // They are further down the list when none is in sight.
    int picks = 0;
    do {
        auto tiles = ListedTiles(game, list);
        for (int swipe = 0; tiles.empty() && swipe < 40; ++swipe) {
            hand.Drag("scroll_to_pick", mergeMiddle + QPointF(0, 100), mergeMiddle - QPointF(0, 100), isStopped);
            tiles = ListedTiles(game, list);
        }
        if (tiles.empty()) throw Error("The merge screen lists too few items to merge");
        hand.Tap("select_for_merge", tiles.front(), isStill(Screens::MergeScene));
        countTiles();
    } while (++picks < 3 && !game.CanTap(mergeButton));
    hand.Tap("merge_one", mergeButton, hasPopup);
    meter.MeasureFrames("merge_one_result", {[&] { game.Back(); }}, isStill(Screens::MergeScene));
    hand.Tap("merge_all", mergeButton, hasPopup);
    meter.MeasureFrames("merge_all_result", {[&] { game.Back(); }}, isStill(Screens::MergeScene));
    countTiles();

    SqlConnection::WaitsForDisk = false;
    return {{"worst_frame_ms", Rounded(meter.WorstFrame())},
            {"inventory_open_ms", Rounded(inventoryOpening)},
            {"merge_open_ms", Rounded(mergeOpening)},
            {"most_tiles", mostTiles},
            {"most_tiles_allowed", mostAllowed},
            {"tiles_over_pool", isOverPool},
            {"merge_picks", picks},
            {"steps", meter.Steps()}};
}

// Runs the body on a harness in a new process, and gives what it reports.
QJsonObject InNewProcess(const QString& what, const HarnessOptions& options,
                         const std::function<QJsonObject(GameHarness&)>& body) {
    return ReportFromNewProcess(what, [&] {
        GameHarness game(options);
        const QJsonObject report = body(game);
        game.Shutdown();
        if (!game.UnexpectedErrors().isEmpty()) throw Error(game.UnexpectedErrors().join('\n'));
        return report;
    });
}

// The save is filled by one process and used by another, as a player's is after a restart. Each pass has a save of
// its own, the same for the same seed, since the passes upgrade, recycle and merge.
QJsonObject TimePass(HarnessOptions options, int count, const QString& name,
                     const std::function<QJsonObject(GameHarness&)>& pass) {
    QTemporaryDir scratch;
    options.dataFolder = (options.dataFolder.isEmpty() ? scratch.path() : options.dataFolder) + '/' + name;
    if (!QDir().mkpath(options.dataFolder)) throw Error("Cannot make " + options.dataFolder);
    InNewProcess("Filling the save", options, [&](GameHarness& game) {
        FillInventory(game, count, static_cast<quint32>(options.seed));
        return QJsonObject();
    });
    return InNewProcess("Timing " + name, options, pass);
}

void RunInventoryBench(Invocation& invocation) {
    const int count = invocation.Number("items", 1);
    const auto& options = invocation.options;
    const QJsonObject inFrame =
        TimePass(options, count, "disk-in-frame", [](GameHarness& game) { return AnswerQueries(game, false); });
    const QJsonObject offFrame =
        TimePass(options, count, "disk-off-frame", [](GameHarness& game) { return AnswerQueries(game, true); });
    const QJsonObject screens = TimePass(options, count, "screens", UseScreens);
    const double worst = std::max({inFrame["worst_frame_ms"].toDouble(), offFrame["worst_frame_ms"].toDouble(),
                                   screens["worst_frame_ms"].toDouble()});
    const double slowestOpening =
        std::max(screens["inventory_open_ms"].toDouble(), screens["merge_open_ms"].toDouble());
    invocation.report["items"] = count;
    invocation.report["disk_in_frame"] = inFrame;
    invocation.report["disk_off_frame"] = offFrame;
    invocation.report["screens"] = screens;
    invocation.report["worst_frame_ms"] = worst;
    invocation.report["slowest_opening_ms"] = slowestOpening;
    invocation.failed =
        worst > kFrameBudgetMs || slowestOpening > kOpeningBudgetMs || screens["tiles_over_pool"].toBool();
}

const Subcommand inventoryBench(
    "inventory-bench",
    "fills a save with items, then times every frame of loading and querying the inventory in a new process, with "
    "the disk waited for in the frame and on a thread of its own, and of opening the inventory and merge screens "
    "from the campaign and scrolling, sorting, selecting, merging one and merging all there by pointer; fails if a "
    "frame takes over 16 ms, a screen over 150 ms to open, or a list makes more tiles than fit in it and its pool",
    {{"items", "how many (default 2000)", "N", "2000"}}, RunInventoryBench);

}  // namespace
}  // namespace vellmoor
