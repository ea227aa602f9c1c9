#include "content/remote_config/remote_config.h"
#include "modes/chapter_chest/chapter_chest_service.h"
#include "platform/records/json.h"
#include "playtest/content_check.h"

namespace vellmoor {

// Each hero's chests stand together, at least a window of them, numbered on from 1 without a gap, each reached no
// sooner than the one before it and holding something the claim can pay at once.
CONTENT_CHECK("chapter chests") {
    const QString key = ChapterChestRemoteConfig::kRemoteKey;
    const QString address = QString(RemoteConfig::kDefaultsArchive) + '/' + key;
    const auto config = FromJson<ChapterChestRemoteConfig>(ParseJson(Archives::Bytes(address), address)[key],
                                                           {.name = address, .strict = true});
    const QString fault = ChapterChestService::ContentFaultOf(config);
    content.Require(fault.isEmpty(), address, fault);
    for (const ChapterChestData& chest : config.ChapterChestProgression) {
        content.Require(chest.UnlockRule.WorldIndex >= 1 && chest.UnlockRule.WorldIndex <= 5, address + ", " + chest.Id,
                        "is reached in no world of the campaign");
        for (const GenericRewardRemoteConfigEntry& reward : chest.Rewards)
            content.Require(reward.Amount > 0, address + ", " + chest.Id, "gives nothing of " + EnumName(reward.Id));
    }
}

}  // namespace vellmoor
