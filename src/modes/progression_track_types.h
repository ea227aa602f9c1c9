#pragma once

#include <vector>

#include <QString>

#include "platform/records/enum_names.h"
#include "platform/records/record.h"

// The names and the remote numbers of the heroes' tracks; the runes' records are in progression_track_data.h.
namespace vellmoor {

NAMED_ENUM(TrackUpgradeType, None = 0, StatUpgrade = 1, CardUpgrade = 2);

// How a rune of a hero's lane stands. The cache never makes None; a cell shows it like an open rune.
NAMED_ENUM(TrackUpgradeState, None = 0, Blocked = 1, Available = 2, Claimed = 3);

// One entry of the remote "TrackUpgradeOverrides": a number left out reads as 0. A price of 0 is a free rune, which
// the track allows; an increment below 1 would take the price for nothing, so the rune keeps its own increment then.
struct TrackUpgradeData {
    QString UpgradeId;
    int Price = 0;
    int StatIncrement = 0;
    RECORD(TrackUpgradeData, UpgradeId, Price, StatIncrement)

    bool RaisesItsStat() const { return StatIncrement >= 1; }
};

// The remote "TrackUpgradeOverrides". Only the first entry of an id counts; one that raises its stat by nothing is
// told in the log.
struct TrackUpgradeOverridesRemoteConfig {
    static constexpr auto kRemoteKey = "TrackUpgradeOverrides";

    std::vector<TrackUpgradeData> Upgrades;
    RECORD(TrackUpgradeOverridesRemoteConfig, Upgrades)
};

}  // namespace vellmoor
