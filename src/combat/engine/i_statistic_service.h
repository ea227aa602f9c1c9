#pragma once

#include "platform/async/lifetime.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

enum class CardType : int;

NAMED_ENUM(StatisticEntryType, CardPlayed, CardPlayedDefeatedAnEnemy, CardPlayedRed, CardPlayedBlue, CardPlayedGreen,
           CardPlayedCurse, CardExiled, SpecialPowerUsed);

// Counted since the battle began, or since the player's turn did.
NAMED_ENUM(StatisticEventType, BattleEvent, TurnEvent);

// Counts what has happened, for the effects that scale with it.
class IStatisticService : public Service {
public:
    static constexpr int kNoId = -1;

    virtual void AddStatisticEvent(StatisticEntryType type, int id = kNoId) = 0;
    virtual void ResetBattleEvents() = 0;
    virtual void ResetTurnEvents() = 0;
    virtual int GetIdRelevantStatistic(StatisticEntryType type, int id, StatisticEventType eventType) const = 0;
    virtual int GetNonIdRelevantStatistic(StatisticEntryType type, StatisticEventType eventType) const = 0;
    virtual int GetCardPlayedQuantityByType(CardType cardType, StatisticEventType eventType) const = 0;
};

// The entry that counts played cards of that colour. None is an Error.
StatisticEntryType PlayedEntryOf(CardType cardType);

}  // namespace vellmoor
