/*
 * Holds the game's own download groups against the current platform's datasheet, first by their
 * number and then archive by archive.
 */
#include "content/dlc/dlc_config.h"
#include "core/constants/remote_bundles.h"
#include "playtest/content_check.h"

namespace vellmoor {

// An archive that only the datasheet lists is never fetched, and its group never completes.
CONTENT_CHECK("download groups") {
    const QString where = "assets/_packer/downloads.json";
    const auto datasheet = Archives::Load<DLCConfig>("dlc/config/DLCConfig")->CurrentPlatformDatasheet();
    std::vector<BundleInfo> groups = RemoteWorldBundles();
    groups.insert(groups.end(), RemoteCharacters().begin(), RemoteCharacters().end());
    // The loop below walks the game's groups alone, so an extra group in the datasheet shows only
    // in this count.
    content.Require(groups.size() == datasheet.groupDatas.size(), where, "has other groups than the game");

    for (const BundleInfo& group : groups) {
        QStringList listed;
        // A group that the datasheet lacks leaves `listed` empty, which fails below if the group
        // has archives.
        if (const DLCGroupData* data = datasheet.FindGroup(group.BundleGroupName)) {
            for (const DLCMetadata& metadata : data->remoteBundlesMetada) listed << metadata.dlcName;
        }
        // Order is free but repeats count: a, b, b does not match a, b.
        content.Require(std::ranges::is_permutation(listed, group.BundleNames), where,
                        group.BundleGroupName + " has other archives than in the game");
    }
}

}  // namespace vellmoor
