#pragma once

#include <limits>

#include "core/constants/character.h"
#include "platform/async/task.h"
#include "platform/records/record.h"

namespace vellmoor {

// One hero's place in the campaign.
struct CharacterCampaignProgressionDao {
    int CharacterId = 0;
    bool IsUnlocked = false;
    // The unlock has been shown to the player.
    bool IsVisualUnlocked = false;
    int HighestWorldReached = 1;
    int HighestWorldViewed = 1;
    // RunHighscore::ReachedStage.
    int HighestBattleReached = 0;
    // Runs started in the highest world since it was unlocked.
    int HighestWorldStartedRuns = 0;
    int StartedRuns = 0;
    int StartedChallenges = 0;
    RECORD(CharacterCampaignProgressionDao, CharacterId, IsUnlocked, IsVisualUnlocked, HighestWorldReached,
           HighestWorldViewed, HighestBattleReached, HighestWorldStartedRuns, StartedRuns, StartedChallenges)
    PRIMARY_KEY(CharacterId)
    // A hero that has not played yet has reached world 0 and battle -1.
    STORED_VALUES(VALUES_OF(HighestWorldReached, 0, std::numeric_limits<int>::max()),
                  VALUES_OF(HighestWorldViewed, 0, std::numeric_limits<int>::max()),
                  VALUES_OF(HighestBattleReached, -1, std::numeric_limits<int>::max()),
                  VALUES_OF(HighestWorldStartedRuns, 0, std::numeric_limits<int>::max()),
                  VALUES_OF(StartedRuns, 0, std::numeric_limits<int>::max()),
                  VALUES_OF(StartedChallenges, 0, std::numeric_limits<int>::max()))

    static Task<std::vector<CharacterCampaignProgressionDao>> GetData();
    // A playable hero's row is created when it is first read; any other hero has none.
    static Task<std::optional<CharacterCampaignProgressionDao>> GetData(Character character);

    // Rows are ordered by this.
    std::pair<int, int> Progress() const { return {HighestWorldReached, HighestBattleReached}; }
};

}  // namespace vellmoor
