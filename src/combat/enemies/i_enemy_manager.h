#pragma once

#include "combat/statuses/status_types.h"
#include "platform/async/task.h"

namespace vellmoor {

class Button;
class EnemyGraphics;
class GradientGraphics;
class View;
enum class ActionType : int;
enum class DamageType : int;
struct EncounterConfig;
struct EnemyConfig;

using EnemyList = std::vector<Ref<EnemyGraphics>>;

// The enemies of a battle as a group: up to three, of which one is in front. Whatever is asked of an enemy that is null
// or has left the battle, or of the front of an empty battle, does nothing.
class IEnemyManager : public Service {
public:
    // Also loads the enemies of the current stage's fight, if it has one.
    virtual Task<> Setup(Button* changeFocusLeftButton, Button* changeFocusRightButton,
                         GradientGraphics* gradientGraphics) = 0;
    virtual void LoadEnemies(const EncounterConfig& encounter) = 0;
    // Null when every slot is taken.
    virtual Ref<EnemyGraphics> InstantiateEnemy(Ref<EnemyConfig> config) = 0;
    // Clears the field, with no deaths and no win.
    virtual void KillEverybody() = 0;

    // A copy, in the order in which they entered the battle.
    virtual EnemyList GetEnemiesList() const = 0;
    // Null in an empty battle.
    virtual Ref<EnemyGraphics> GetFrontlineEnemy() const = 0;
    // -1 for one that is not in the battle.
    virtual int GetEnemyPositionOnList(const View* enemy) const = 0;
    virtual bool CheckForAliveEnemies() const = 0;
    virtual bool HasAEnemyWithThisActionAtNextTurn(ActionType actionType) const = 0;
    // Brings it to the front.
    virtual void FocusOnEnemy(EnemyGraphics* enemy) = 0;

    // True while a hit that kills, or is about to, is being resolved.
    virtual bool IsThereAnEnemyDying() const = 0;
    // Announces a coming hit.
    virtual void PromiseDamageOnFrontlineEnemy(int damage) = 0;
    virtual int GetEstimatedDamageOnFrontlineEnemy(int damage, DamageType type) const = 0;
    virtual Routine ApplyDamageOnFrontlinerEnemy(int damage, DamageType type) = 0;
    virtual Routine ApplyDamageOnDesiredEnemy(View* target, int damage, DamageType type) = 0;
    virtual Routine ApplyDamageOnAllEnemies(int damage, DamageType type) = 0;
    // The pause after a hit, which shortens with each hit until it is reset.
    virtual float GetAttackDelay() = 0;
    virtual void ResetAttackDelay() = 0;

    virtual Routine ApplyStatusOnFrontlinerEnemy(StatusActivationSettings settings) = 0;
    virtual Routine ActivateStatusOnEnemy(SpecialStatus status, int charges, int effectValue, EnemyGraphics* enemy) = 0;
    virtual Routine ActivateStatusOnEnemy(StatusActivationSettings settings, EnemyGraphics* enemy) = 0;
    // On the enemy in front.
    virtual void DeactivateStatus(SpecialStatus status) = 0;
    virtual void ResetStatus(EnemyGraphics* enemy) = 0;
    virtual void ResetStatusOfAClass(EnemyGraphics* enemy, StatusClassification statusClass) = 0;
    virtual void ResetArmor() = 0;

    virtual Routine PlayEnemiesTurn() = 0;
    // After the enemies' turn: shows the next intents and takes the dead away.
    virtual Routine UpdateEnemiesGraphicState() = 0;
    virtual void UpdateEnemiesTelling() = 0;
    virtual Routine CallBirthPassivesOnAllEnemies() = 0;
    virtual Routine CallEnemyKilledPassivesOnEnemies(EnemyList leftOut) = 0;

    virtual Routine EnemyIsFleeing(EnemyGraphics* enemy) = 0;
    virtual Routine TransformEnemy(EnemyGraphics* enemy, Ref<EnemyConfig> next, bool skipOutAnimation) = 0;
    // What that enemy has turned into; null unless it has transformed.
    virtual Ref<EnemyGraphics> GetReplacement(const EnemyGraphics* enemy) const = 0;
    // Starts the end of a won battle.
    virtual void TriggerEndCombat() = 0;
};

}  // namespace vellmoor
