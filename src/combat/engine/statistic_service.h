#pragma once

#include <array>

#include "platform/assets/asset.h"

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

    // The entry that counts played cards of that colour. None is an Error.
    static StatisticEntryType PlayedEntryOf(CardType cardType);

    virtual void AddStatisticEvent(StatisticEntryType type, int id = kNoId) = 0;
    virtual void ResetBattleEvents() = 0;
    virtual void ResetTurnEvents() = 0;
    virtual int GetIdRelevantStatistic(StatisticEntryType type, int id, StatisticEventType eventType) const = 0;
    virtual int GetNonIdRelevantStatistic(StatisticEntryType type, StatisticEventType eventType) const = 0;
    int GetCardPlayedQuantityByType(CardType cardType, StatisticEventType eventType) const {
        return GetNonIdRelevantStatistic(PlayedEntryOf(cardType), eventType);
    }
};

class StatisticService : public IStatisticService {
public:
    void AddStatisticEvent(StatisticEntryType type, int id) override;
    void ResetBattleEvents() override { events_ = {}; }
    void ResetTurnEvents() override { events_[static_cast<int>(StatisticEventType::TurnEvent)].clear(); }
    int GetIdRelevantStatistic(StatisticEntryType type, int id, StatisticEventType eventType) const override;
    int GetNonIdRelevantStatistic(StatisticEntryType type, StatisticEventType eventType) const override;

private:
    using Entry = std::pair<StatisticEntryType, int>;
    std::array<std::vector<Entry>, 2> events_;
};

// A count that a card effect multiplies by.
struct GameCounter : Asset {
    virtual float GetValue() const { return 0; }
};

struct CardsPlayedThisTurnCounter : GameCounter {
    float GetValue() const override;
};

NAMED_ENUM(HpCalculationType, FixedHpValue, PercentageOfTotalHp, PercentageOfMissingHp, PercentageOfCurrentHp);

// Turns a step's modifier into hit points. Percentages round up.
struct HpChangeCalculator {
    int Get(int totalHp, int currentHp, int modifier) const;

    HpCalculationType calculationType = HpCalculationType::FixedHpValue;
    RECORD(HpChangeCalculator, calculationType)
};

}  // namespace vellmoor
