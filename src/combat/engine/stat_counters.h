#pragma once

#include "platform/assets/asset.h"

namespace vellmoor {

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
