#pragma once

#include "cards/card_enums.h"
#include "platform/async/task.h"

namespace vellmoor {

class ComboInterfaceGraphics;
enum class DamageType : int;
class PlayerAnimatorGraphics;

// The hero's combo: a sequence of card colours that, once played in order, readies a special power.
class IComboManager : public Service {
public:
    virtual Task<> Setup(ComboInterfaceGraphics* comboInterface, PlayerAnimatorGraphics* playerAnimator) = 0;

    // Advances the sequence with a played card, or breaks it.
    virtual Routine UpdateCombo(CardType playedType) = 0;
    virtual Routine ForceFulfillCompletely() = 0;
    // Empties the sequence; its tokens are shown as consumed or as failed.
    virtual void ResetComboCounter(bool isFulfilled) = 0;
    virtual int GetComboFulfilledComboRequirements() const = 0;
    virtual Routine SpendFulfilledComboRequirements() = 0;

    // The hero's own counter: whether a hit counts for it, counting one, and adding any amount.
    virtual bool CanIncreaseCounter(DamageType type) const = 0;
    virtual void IncreaseCounter() = 0;
    virtual void IncreaseCounter(int value) = 0;
    virtual int GetCounter() const = 0;

    // Whether the sequence is complete.
    virtual bool IsComboActive() const = 0;
    virtual Routine ActivateCombo() = 0;

    // Blocks the combo for as many turns as the hero's SpecialLocked status has charges.
    virtual void UpdateComboCoolDown() = 0;
    virtual void TickComboCoolDown() = 0;
    virtual void ResetComboCoolDown() = 0;
};

}  // namespace vellmoor
