#pragma once

#include "combat/statuses/status_graphics_data.h"
#include "platform/async/task.h"

namespace vellmoor {

class EnemyGraphics;
class InCombatPlayerCharacterGraphics;
class StatusGraphics;
class View;
struct StatusLibraryEntry;
enum class TriggerExecutionMoment : int;

// The character that carries a status.
struct StatusEntity {
    StatusOwner Type = StatusOwner::Player;
    Ref<View> Owner;

    // False once its view is gone, and for a dead enemy.
    bool IsValid() const;
    // Null when the view is gone; on the wrong side these also log an error.
    EnemyGraphics* GetEnemyGraphics() const;
    InCombatPlayerCharacterGraphics* GetInCombatPlayerCharacterGraphics() const;
};

// One status on one character.
struct ActiveStatus : Shared {
    Ref<vellmoor::StatusGraphics> StatusGraphics;
    Ref<const vellmoor::StatusLibraryEntry> StatusLibraryEntry;
    StatusEntity Entity;

    // The icon's numbers: `status->Data().Charges()`.
    StatusGraphicsData& Data() const;

    Routine TryExecuteTriggeredBehavior(TriggerExecutionMoment moment, Ref<View> target) const;
    void CallForStatusActivationConsequences() const;
};

}  // namespace vellmoor
