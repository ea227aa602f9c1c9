#pragma once

#include "platform/records/record.h"

namespace vellmoor {

// When the entry received least is at least `Threshold` percent behind the one received most, it is chosen with
// `Probability` percent, and is otherwise out of the draw.
struct CatchUpRule {
    float Threshold = 0;
    float Probability = 0;
};

// Gives the place in `amounts` of the entry chosen. The rules are tried in order and share one roll; when none of them
// chooses, any entry that is still in the draw is equally likely.
int DrawWithCatchUp(const std::vector<qint64>& amounts, const std::vector<CatchUpRule>& rules);

// In percent. Each "second" rule is tried before its "first".
struct EquipmentTokenDistributionRemoteConfig {
    static constexpr auto kRemoteKey = "EquipTokenDistribution";

    float FirstCharacterEquipTokenThreshold = 0;
    float ProbabilityForFirstCharacterThreshold = 0;
    float SecondCharacterEquipTokenThreshold = 0;
    float ProbabilityForSecondCharacterThreshold = 0;
    float FirstEquipTokenThreshold = 0;
    float ProbabilityForFirstTokenThreshold = 0;
    float SecondEquipTokenThreshold = 0;
    float ProbabilityForSecondTokenThreshold = 0;
    RECORD(EquipmentTokenDistributionRemoteConfig, FirstCharacterEquipTokenThreshold,
           ProbabilityForFirstCharacterThreshold, SecondCharacterEquipTokenThreshold,
           ProbabilityForSecondCharacterThreshold, FirstEquipTokenThreshold, ProbabilityForFirstTokenThreshold,
           SecondEquipTokenThreshold, ProbabilityForSecondTokenThreshold)

    std::vector<CatchUpRule> HeroRules() const {
        return {{SecondCharacterEquipTokenThreshold, ProbabilityForSecondCharacterThreshold},
                {FirstCharacterEquipTokenThreshold, ProbabilityForFirstCharacterThreshold}};
    }

    std::vector<CatchUpRule> TokenRules() const {
        return {{SecondEquipTokenThreshold, ProbabilityForSecondTokenThreshold},
                {FirstEquipTokenThreshold, ProbabilityForFirstTokenThreshold}};
    }
};

}  // namespace vellmoor
