#pragma once

#include "combat/engine/combat_mode_type.h"
#include "core/constants/character.h"
#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace vellmoor {

// A battle with all its variations.
struct BattleSpecification {
    vellmoor::Character Character = vellmoor::Character::Swordsman;
    vellmoor::CombatModeType CombatModeType = vellmoor::CombatModeType::Standard;
    int World = 1;
    int BattleIndex = 0;
};

struct EncounterSpecification : BattleSpecification {
    int BattleVariationIndex = 0;
};

// Counts how often each fight was begun, and how many beginnings its first win took.
class IEncounterTriesService : public Service {
public:
    // The next battle that begins is a continued one and does not count.
    virtual void IgnoreFirstEncounterIncrement() = 0;
    virtual Task<int> GetEncounterTriesToBeat(EncounterSpecification encounter) = 0;
    virtual Task<int> GetEncounterTries(EncounterSpecification encounter) = 0;
    virtual Task<> IncrementTries(EncounterSpecification encounter) = 0;
    virtual Task<> IncrementTriesForCurrentBattle() = 0;
    virtual EncounterSpecification GetCurrentEncounterSpecification() const = 0;
    virtual Task<int> GetBattleTries(BattleSpecification battle) = 0;
    // Over every battle of the hero.
    virtual Task<int> GetBattleTries(Character character) = 0;
    virtual Task<> TryToMarkCurrentEncounterAsBeaten() = 0;
    virtual Task<bool> IsEncounterBeaten(EncounterSpecification encounter) = 0;
};

inline Task<int> GetEncounterTriesForCurrentBattle(IEncounterTriesService& tries) {
    return tries.GetEncounterTries(tries.GetCurrentEncounterSpecification());
}
inline Task<int> GetBattleTriesForCurrentBattle(IEncounterTriesService& tries) {
    return tries.GetBattleTries(tries.GetCurrentEncounterSpecification());
}
inline Task<bool> IsCurrentEncounterBeaten(IEncounterTriesService& tries) {
    return tries.IsEncounterBeaten(tries.GetCurrentEncounterSpecification());
}

}  // namespace vellmoor
