/*
 * Holds one list of events for the battle and one for the turn. Adding an event fills both, and
 * the resets decide how long each list remembers.
 */
#pragma once

#include <array>

#include "combat/engine/i_statistic_service.h"
#include "combat/engine/stat_counters.h"

namespace vellmoor {

class StatisticService : public IStatisticService {
public:
    void AddStatisticEvent(StatisticEntryType type, int id) override;
    // Empties the turn's list too, so the turn never holds events that the battle has forgotten.
    void ResetBattleEvents() override { events_ = {}; }
    void ResetTurnEvents() override { events_[static_cast<int>(StatisticEventType::TurnEvent)].clear(); }
    int GetIdRelevantStatistic(StatisticEntryType type, int id, StatisticEventType eventType) const override;
    int GetNonIdRelevantStatistic(StatisticEntryType type, StatisticEventType eventType) const override;
    int GetCardPlayedQuantityByType(CardType cardType, StatisticEventType eventType) const override {
        return GetNonIdRelevantStatistic(PlayedEntryOf(cardType), eventType);
    }

private:
    using Entry = std::pair<StatisticEntryType, int>;
    // Indexed by the number of the StatisticEventType, so the size has to match its values.
    std::array<std::vector<Entry>, 2> events_;
};

}  // namespace vellmoor
