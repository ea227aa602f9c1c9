/*
 * Finds the character behind a status and passes the status's work on. StatusEntity looks its view
 * up again at each call, so callers must expect null after any wait. ActiveStatus holds no numbers
 * itself: they are read through its icon, while behaviours and consequences come from its library
 * entry.
 */
#include "combat/statuses/active_status.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_library.h"
#include "core/logging/i_logger.h"

namespace vellmoor {

namespace {

template <class T>
T* LiveView(const Ref<View>& view) {
    // A Ref can still hold a view that has been destroyed, so that is checked before the cast. A
    // view of another class also gives null.
    return IsDestroyed(view.get()) ? nullptr : qobject_cast<T*>(view.get());
}

}  // namespace

bool StatusEntity::IsValid() const {
    // The side is checked first, because the getter of the wrong side would log an error.
    if (Type == StatusOwner::Player) return GetInCombatPlayerCharacterGraphics() != nullptr;
    const EnemyGraphics* view = GetEnemyGraphics();
    // A dead enemy may still have its view, so the view alone does not prove the entity valid.
    return view && !view->Enemy->IsDead();
}

EnemyGraphics* StatusEntity::GetEnemyGraphics() const {
    if (Type == StatusOwner::Enemy) return LiveView<EnemyGraphics>(Owner);
    LogError(LoggerTags::Status, "Status belongs to a Enemy");
    return nullptr;
}

InCombatPlayerCharacterGraphics* StatusEntity::GetInCombatPlayerCharacterGraphics() const {
    if (Type == StatusOwner::Player) return LiveView<InCombatPlayerCharacterGraphics>(Owner);
    LogError(LoggerTags::Status, "Status belongs to a Player");
    return nullptr;
}

StatusGraphicsData& ActiveStatus::Data() const {
    return StatusGraphics->Data;
}

int ChargesOf(const IStatusHolderGraphics& holder, SpecialStatus status) {
    const Ref<ActiveStatus> active = holder.GetActiveStatus(status);
    return active ? active->Data().Charges() : 0;
}

Routine ActiveStatus::TryExecuteTriggeredBehavior(TriggerExecutionMoment moment, Ref<View> target) const {
    return StatusLibraryEntry->ExecuteRelevantBehaviours(moment, StatusGraphics.get(), Entity, std::move(target));
}

void ActiveStatus::CallForStatusActivationConsequences() const {
    // Consequences are optional, and an entry without them does nothing here.
    if (const auto& consequences = StatusLibraryEntry->StatusActivationConsequences) {
        consequences->StatusOnActivationConsequences();
    }
}

}  // namespace vellmoor
