#pragma once

#include "combat/hero/combat_character.h"
#include "platform/scene/view.h"

Q_MOC_INCLUDE("combat/hero/player_animator_graphics.h")
Q_MOC_INCLUDE("combat/presentation/combatant_widgets.h")
Q_MOC_INCLUDE("inventory/emblems/equipment_emblem_graphics.h")

namespace vellmoor {

class Animator;
class ArmorDisplayGraphics;
class CombatPlayerCharacter;
class EnemyGraphics;
class EquipmentEmblemInCombatGraphics;
class GradientGraphics;
class HealthbarGraphics;
class Label;
class PlayerAnimatorGraphics;

// The hero's side of the battle screen (HeroPanel). It shows every change of the combatant and runs a hit on the hero.
class InCombatPlayerCharacterGraphics : public View {
    Q_OBJECT

public:
    // The row of emblems, which the battle screen sets.
    VIEW_OPTIONAL_REF(EquipmentEmblemInCombatGraphics, emblemGraphics)
    VIEW_REF(PlayerAnimatorGraphics, animator)
    VIEW_REF(QQuickItem, avatar)
    VIEW_REF(Label, attack)
    VIEW_REF(Animator, attackAnimator)
    VIEW_REF(Label, defense)
    VIEW_REF(ArmorDisplayGraphics, armor)
    VIEW_REF(HealthbarGraphics, healthbar)
    // What damage numbers and misses rise from.
    VIEW_REF(QQuickItem, floatingAnchor)

    void Setup(Ref<vellmoor::CombatPlayerCharacter> character, PlayerAnimatorGraphics* playerAnimator,
               GradientGraphics* gradientGraphics);
    void StartOfCombatReset();

    // The hit lands only if its attacker is still alive, or if it is self-inflicted.
    Routine ApplyDamageOnPlayer(int damage, DamageType type, EnemyGraphics* enemyWhoAttacked = nullptr);
    // Does nothing for a dead hero.
    Routine ApplyHeal(int healValue);

    void UpdateAttack();
    void UpdateDefense();
    QPointF GetCharacterPortraitPosition() const;
    int GetPlayerHp() const;
    int GetPlayerTotalHP() const;

    void ActivateAttackPowerup();
    void DeactivateAttackPowerup();
    void ActivateAttackWeak();
    void DeactivateAttackWeak();
    void ActivateArchon();
    void DeactivateArchon();
    Routine ActivateStickiness();
    Routine DeactivateStickiness();
    void ApplyBlind();
    void ApplyPoison();
    void ApplyFear();
    void RevivePlayer();
    // Ends the looks of the statuses that the holder no longer has.
    void CheckForStatusUpdate(IStatusHolderGraphics* statusHolder);

    void ToggleImmortality() { isImmortal_ = !isImmortal_; }
    bool GetImmortabilityState() const { return isImmortal_; }

    Ref<vellmoor::CombatPlayerCharacter> CombatPlayerCharacter;

private:
    void ShowHitPoints();
    void ShowAttackChange(const char* animation);
    Routine LoseBattle();

    PlayerAnimatorGraphics* playerAnimator_ = nullptr;
    GradientGraphics* gradientGraphics_ = nullptr;
    bool isImmortal_ = false;
    bool hasPowerup_ = false;
    bool hasWeak_ = false;
    bool hasArchon_ = false;
};

}  // namespace vellmoor
