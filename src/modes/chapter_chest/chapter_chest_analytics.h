#pragma once

#include "analytics/analytics_event.h"
#include "modes/chapter_chest_data.h"

namespace vellmoor {

// The hero's record has reached one or more further chests; `chestData` is the furthest of them.
struct ChapterChestUnlockedAnalytics : NamedEvent<"chapter_chest_unlocked"> {
    ChapterChestUnlockedAnalytics(ChapterChestData chestData, int chestsUnlocked)
        : chestData(std::move(chestData)), chestsUnlocked(chestsUnlocked) {}
    Task<AnalyticsParameters> GenerateParams() override;

    ChapterChestData chestData;
    int chestsUnlocked = 0;
};

// The chest has just been claimed, and its hero's current chest has moved on.
struct ChapterChestClaimedAnalytics : NamedEvent<"chapter_chest_claimed"> {
    explicit ChapterChestClaimedAnalytics(ChapterChestData chestData) : chestData(std::move(chestData)) {}
    Task<AnalyticsParameters> GenerateParams() override;

    ChapterChestData chestData;
};

}  // namespace vellmoor
