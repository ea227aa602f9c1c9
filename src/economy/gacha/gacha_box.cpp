/*
 * Draws one entry from a box of weighted groups, with pity counters that can force a group after
 * enough draws. A draw first picks a group by weight, then advances the counters, and lets a group
 * that answers a due counter replace the first pick if its priority is not lower. The chosen group
 * resets its own counters and yields one of its entries at random. The counters are held by
 * IGachaService, so a draw changes shared state although it is const, and granting the result is
 * left to the caller.
 */
#include "economy/gacha/gacha_box.h"

#include "core/game_services.h"
#include "core/tools/rng.h"
#include "economy/gacha/i_gacha_service.h"
#include "platform/assets/asset_types.h"
#include "platform/system/application.h"
#include "platform/text/format.h"

namespace vellmoor {
namespace {

using Groups = std::vector<Ref<GachaResultGroup>>;

// Works on its own copy of the list, so the box keeps its groups, and keeps their order. The
// groups themselves are shared, not copied.
Groups Where(Groups groups, const std::function<bool(const GachaResultGroup&)>& keep) {
    std::erase_if(groups, [&](const auto& group) { return !keep(*group); });
    return groups;
}

// Needs at least one group, since the maximum of an empty list is undefined. Groups that tie for
// the highest priority all stay and are then told apart by weight.
Groups OfHighestPriority(const Groups& groups) {
    const int highest = std::ranges::max(groups, {}, &GachaResultGroup::Priority)->Priority;
    return Where(groups, [&](const auto& group) { return group.Priority == highest; });
}

QString NamesOf(const Groups& groups) {
    QStringList names;
    for (const auto& group : groups) names << group->Name();
    return names.join("\n - ");
}

QString Describe(const GachaResultGroup& group) {
    return Format("\n * {0}\n - Priority: {1} | Weight: {2}", group.Name(), group.Priority, group.Weight);
}

// Counts the draw on every counter that a group answers to, and gives those that have reached their thresholds.
QStringList CountDraw(const Groups& groups, QStringList& trace) {
    QStringList ids;
    for (const auto& group : groups) ids << group->SelectionPityCounterIds;
    // A counter shared by several groups must advance by one per draw, not once for each group.
    ids.removeDuplicates();
    trace << "PityCounterIds:\n - " + ids.join("\n - ");

    QStringList triggered;
    for (const QString& id : ids) {
        const PityCounterState state = Get<IGachaService>()->IncrementPityCounter(id, 1);
        if (state.Counter >= state.ForceDropThreshold) triggered << id;
    }
    trace << (triggered.empty() ? "No PityCounterIds triggered"
                                : "TriggeredPityCounterIds:\n - " + triggered.join("\n - "));
    return triggered;
}

}  // namespace

REGISTER_ASSETS(GachaBoxConfig, GachaResultGroup, TieredGachaResultGroup);

Ref<GachaResultGroup> PickWeightedGroup(const Groups& groups, float roll) {
    // When no group has a weight, as with one that only pity can choose, the first will do.
    const Groups weighted = Where(groups, [](const auto& group) { return group.Weight > 0; });
    if (weighted.empty()) return groups.front();

    // Each share is a percentage of the total weight, and the roll is reduced as groups are
    // passed. Weights 1 and 3 give shares of 25 and 75: a roll of 40 passes the first, becomes 15
    // and lands on the second.
    float sum = 0;
    for (const auto& group : weighted) sum += static_cast<float>(group->Weight);
    for (const auto& group : weighted) {
        const float share = static_cast<float>(group->Weight) / sum * 100;
        if (roll < share) return group;
        roll -= share;
    }
    // Reached when the roll is at the very top of the range or rounding leaves the shares slightly
    // short of 100.
    return weighted.back();
}

Ref<GachaResultEntry> GachaResultGroup::DrawResult() const {
    if (ResultEntries.empty()) throw Error(Format("The result group {0} has no entries", Name()));
    return ResultEntries[Rng::Range(0, static_cast<int>(ResultEntries.size()))];
}

bool GachaResultGroup::IsSelectableForPityCounterIds(const QStringList& pityCounterIds) const {
    // An empty list of ids sets no condition, so every group is selectable. Otherwise one shared
    // id is enough.
    return pityCounterIds.empty() ||
           std::ranges::any_of(pityCounterIds, [&](const QString& id) { return SelectionPityCounterIds.contains(id); });
}

GachaResult GachaBoxConfig::DrawResultEntry(bool debugProcessLogs) const {
    const Groups stocked = Where(ResultGroups, [](const auto& group) { return !group.ResultEntries.empty(); });
    if (stocked.empty()) throw Error(Format("The box {0} has nothing to draw", AssetName()));

    Ref<GachaResultGroup> group = PickWeightedGroup(stocked, Rng::Range(0.0f, 100.0f));
    QStringList trace = {"v| Gacha Box Draw Process |v", "Pre pitySystem drawn Result Group: " + Describe(*group)};

    GachaResult result;
    // Counts over all groups, including those without entries, so their counters advance even
    // though they cannot be chosen.
    result.TriggeredPityCounterIds = CountDraw(ResultGroups, trace);
    if (!result.TriggeredPityCounterIds.empty()) {
        const auto answers = [&](const auto& candidate) {
            return candidate.IsSelectableForPityCounterIds(result.TriggeredPityCounterIds);
        };
        if (std::ranges::none_of(ResultGroups, [&](const auto& candidate) { return answers(*candidate); })) {
            throw Error(
                Format("No Result Group match for pity counter ids: [{0}] in box {1}.\nAre you missing a group "
                       "any of the ids?",
                       result.TriggeredPityCounterIds.join(", "), AssetName()));
        }
        result.FilteredResultGroups = Where(stocked, answers);
    }
    // A counter whose groups are all empty stays due, for a box that can honour it.
    if (!result.FilteredResultGroups.empty()) {
        const auto forced = PickWeightedGroup(OfHighestPriority(result.FilteredResultGroups), Rng::Range(0.0f, 100.0f));
        // On equal priority the forced group wins. If the forced group has priority 1 and the
        // normal pick 2, the normal pick stays, and the due counter remains due unless that pick
        // resets it.
        if (forced->Priority >= group->Priority) group = forced;
        trace << "Result Groups selected with PitySystem:\n - " + NamesOf(result.FilteredResultGroups)
              << "PitySystem selected highest priority: " + Describe(*forced) << "SelectedGroup: " + group->Name();
    }

    // Runs after the counting, so a counter that the chosen group resets ends at 0 and not at 1.
    // It applies to a normally drawn group as well as to a forced one.
    for (const QString& id : group->ResetPityCounterIds) Get<IGachaService>()->ResetPityCounter(id);
    result.SelectedEntryResultGroup = group;
    result.SelectedEntry = group->DrawResult();
    trace << "Reset PityCounterIds: " + group->ResetPityCounterIds.join(", ")
          << "Selected Entry: " + result.SelectedEntry->Name();

    // Without the flag the log holds a fixed notice. With it, the trace is given in development
    // builds and the log stays empty elsewhere.
    if (!debugProcessLogs) {
        result.DrawProcessLogs = "Debug Process Logs not enabled";
    } else if (Application::IsDevelopmentBuild()) {
        result.DrawProcessLogs = trace.join('\n');
    }
    return result;
}

QString GachaBoxConfig::GetAllGroupsAndEntriesLog() const {
    if (!Application::IsDevelopmentBuild()) return {};
    QStringList lines = {"v| <color=cyan>Gacha Box Config</color> |v", "Box: " + AssetName()};
    for (const auto& group : ResultGroups) {
        lines << "> ResultGroup: " + group->Name()
              << Format("Weight: {0} | PityCounterIds {1}", group->Weight, group->SelectionPityCounterIds.join(", "));
        for (const auto& entry : group->ResultEntries) lines << ">> " + entry->Name();
    }
    return lines.join('\n');
}

}  // namespace vellmoor
