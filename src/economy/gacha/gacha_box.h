#pragma once

#include <QStringList>

#include "platform/assets/asset.h"

namespace vellmoor {

struct GachaResultGroup;

// Something that a box can yield.
struct GachaResultEntry : Asset {
    // Grants it, given the group that it was drawn from.
    virtual void ExecuteResult(const GachaResultGroup& resultGroup) const = 0;
    // What logs call it.
    virtual QString Name() const { return AssetName(); }
};

struct GachaResultGroup : Asset {
    int Weight = 0;
    // Decides between a group forced by pity and the one drawn normally.
    int Priority = 0;
    // Every draw of the box counts these up; one that reaches its threshold makes the group a forced candidate.
    QStringList SelectionPityCounterIds;
    // Set back to 0 whenever this group is chosen.
    QStringList ResetPityCounterIds;
    std::vector<Ref<GachaResultEntry>> ResultEntries;
    RECORD(GachaResultGroup, Weight, Priority, SelectionPityCounterIds, ResetPityCounterIds, ResultEntries)

    Ref<GachaResultEntry> DrawResult() const;
    bool IsSelectableForPityCounterIds(const QStringList& pityCounterIds) const;
    virtual QString Name() const { return AssetName(); }
    virtual Ref<GachaResultGroup> Clone() const { return std::make_shared<GachaResultGroup>(*this); }
};

// A group of equipment, granted at one tier.
struct TieredGachaResultGroup : GachaResultGroup {
    int ResultsTier = 0;
    DERIVED_RECORD(TieredGachaResultGroup, GachaResultGroup, ResultsTier)

    QString Name() const override { return AssetName().isEmpty() ? QString("Tier %1").arg(ResultsTier) : AssetName(); }
    Ref<GachaResultGroup> Clone() const override { return std::make_shared<TieredGachaResultGroup>(*this); }
};

// The group that a roll from 0 to 100 lands on, out of at least one.
Ref<GachaResultGroup> PickWeightedGroup(const std::vector<Ref<GachaResultGroup>>& groups, float roll);

// The outcome of one draw. Nothing is granted until it is executed.
struct GachaResult {
    Ref<GachaResultEntry> SelectedEntry;
    Ref<GachaResultGroup> SelectedEntryResultGroup;
    QStringList TriggeredPityCounterIds;
    // The groups that answered the triggered counters.
    std::vector<Ref<GachaResultGroup>> FilteredResultGroups;
    QString DrawProcessLogs;

    void ExecuteResult() const { SelectedEntry->ExecuteResult(*SelectedEntryResultGroup); }
};

// What a chest may hold: weighted groups of equally likely entries.
struct GachaBoxConfig : Asset {
    QString BoxName;
    std::vector<Ref<GachaResultGroup>> ResultGroups;
    RECORD(GachaBoxConfig, BoxName, ResultGroups)

    // Counts and resets the box's pity counters. Groups without entries are never chosen.
    GachaResult DrawResultEntry(bool debugProcessLogs = false) const;
    // Empty outside development builds.
    QString GetAllGroupsAndEntriesLog() const;
};

}  // namespace vellmoor
