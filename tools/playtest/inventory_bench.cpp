#include <QElapsedTimer>
#include <QJsonArray>

#include "app/game.h"
#include "core/game_services.h"
#include "inventory/equipment_library.h"
#include "inventory/inventory_service.h"
#include "inventory/inventory_sorting.h"
#include "platform/records/sql_connection.h"
#include "platform/system/random.h"
#include "playtest/subcommand.h"

namespace vellmoor {
namespace {

constexpr double kFrameBudgetMs = 16;

double Rounded(double milliseconds) {
    return std::round(milliseconds * 100) / 100;
}

Ref<IInventoryService> Items() {
    return Get<IInventoryService>();
}

// Times every frame that a piece of work spans, from the frame that starts it to the one in which it ends.
class FrameMeter {
public:
    explicit FrameMeter(GameHarness& game) : game_(game) {}

    // `start` begins the work and gives its task; work that is done at once gives a finished one.
    template <class Start>
    auto Measure(const QString& name, Start start) {
        QElapsedTimer frame;
        frame.start();
        const auto task = start();
        int frames = 0;
        double worst = 0;
        double total = 0;
        do {
            game_.Step();
            const double milliseconds = static_cast<double>(frame.nsecsElapsed()) / 1e6;
            frame.restart();
            worst = std::max(worst, milliseconds);
            total += milliseconds;
            ++frames;
        } while (!task.IsCompleted());
        worstFrame_ = std::max(worstFrame_, worst);
        steps_.append(QJsonObject{
            {"step", name}, {"frames", frames}, {"worst_frame_ms", Rounded(worst)}, {"total_ms", Rounded(total)}});
        return task.Result();
    }

    double WorstFrame() const { return worstFrame_; }
    const QJsonArray& Steps() const { return steps_; }

private:
    GameHarness& game_;
    double worstFrame_ = 0;
    QJsonArray steps_;
};

// Items drawn from the whole catalogue, in the three lowest tiers and at levels 1 to 9, as a long-time collector has
// them, with the best of each slot worn.
void FillInventory(GameHarness& game, int count, quint32 seed) {
    game.Boot();
    std::vector<Ref<const EquipmentEntry>> entries;
    for (const auto& [id, entry] : Items()->GetEquipmentLibrary()->LibraryEntries) entries.push_back(entry);
    if (entries.empty()) throw Error("The catalogue has no items");

    RandomGenerator draw(seed);
    const Lifetime listening;
    std::vector<Ref<Equipment>> earned;
    Items()->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> item) { earned.push_back(item); });
    for (int made = 0; made < count; ++made) {
        const auto& entry = entries[draw.Range(0, static_cast<int>(entries.size()))];
        Items()->EarnEquipment(entry, static_cast<EquipmentTier>(draw.Range(0, 3)));
    }
    for (const Ref<Equipment>& item : earned) {
        if (const int levels = draw.Range(0, 9); levels > 0) Items()->UpgradeEquipment(item, levels);
    }
    // The save runs one request a frame, and each item makes several; a read queued behind them ends when all are
    // written.
    const Task<bool> written = Items()->HasAnyEquipment();
    game.RunUntil([&] { return written.IsCompleted(); }, "the items to be written", count);
    for (const AttributeType slot : EnumValues<AttributeType>()) {
        if (const auto best = game.Await(Items()->GetRecommendedItem(slot))) game.Await(Items()->WearEquipment(best));
    }
}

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

// The save is filled by one process and read by another, as a player's is after a restart. Each pass has a save of
// its own, the same for the same seed, since the queries upgrade, recycle and merge.
QJsonObject TimePass(HarnessOptions options, int count, bool isDiskOffTheFrame) {
    QTemporaryDir scratch;
    const QString name = isDiskOffTheFrame ? "disk-off-frame" : "disk-in-frame";
    options.dataFolder = (options.dataFolder.isEmpty() ? scratch.path() : options.dataFolder) + '/' + name;
    if (!QDir().mkpath(options.dataFolder)) throw Error("Cannot make " + options.dataFolder);
    InNewProcess("Filling the save", options, [&](GameHarness& game) {
        FillInventory(game, count, static_cast<quint32>(options.seed));
        return QJsonObject();
    });
    return InNewProcess("Timing the queries", options,
                        [&](GameHarness& game) { return AnswerQueries(game, isDiskOffTheFrame); });
}

void RunInventoryBench(Invocation& invocation) {
    const int count = invocation.Number("items", 1);
    const QJsonObject inFrame = TimePass(invocation.options, count, false);
    const QJsonObject offFrame = TimePass(invocation.options, count, true);
    const double worst = std::max(inFrame["worst_frame_ms"].toDouble(), offFrame["worst_frame_ms"].toDouble());
    invocation.report["items"] = count;
    invocation.report["disk_in_frame"] = inFrame;
    invocation.report["disk_off_frame"] = offFrame;
    invocation.report["worst_frame_ms"] = worst;
    invocation.failed = worst > kFrameBudgetMs;
}

const Subcommand inventoryBench(
    "inventory-bench",
    "fills a save with items, then times every frame of loading and querying the inventory in a new process, with "
    "the disk waited for in the frame and on a thread of its own; fails if one of those frames takes over 16 ms",
    {{"items", "how many (default 2000)", "N", "2000"}}, RunInventoryBench);

}  // namespace
}  // namespace vellmoor
