#pragma once

#include "combat/enemies/enemy_config.h"
#include "combat/enemies/enemy_stance.h"
#include "combat/enemies/enemy_targets.h"
#include "combat/enemies/enemy_types.h"
#include "content/archives/asset_loader_serialized.h"

// The bases of the enemy behaviours, and those behaviours whose fields intentions and the content check read. All of
// them are described in docs/content/enemies.md.
namespace vellmoor {

enum class CardPile : int;
struct StatusBehaviour;

// The acting enemy; null for an encounter's opening steps, and once it has left the battle.
EnemyGraphics* ActingEnemy(const Ref<View>& gameObj);

// A step that needs an acting enemy, and does nothing without one.
struct EnemyActorBehaviour : EnemyBehaviour {
    Routine Execute(Ref<View> gameObj, int value) const final;
    virtual Routine Act(EnemyGraphics* self, int value) const = 0;
};

NAMED_ENUM(AddMode, Temporary = 0, Run = 1);
NAMED_ENUM(AddCardVisualEffect, None = 0, Charm = 1, Stun = 2);

struct AddCardBehaviour : EnemyBehaviour {
    Routine Execute(Ref<View> gameObj, int value) const override;
    QString CardName() const;

    CardPile pile{};
    AddMode addMode = AddMode::Temporary;
    bool playSpecialAnimation = true;
    AddCardVisualEffect visualEffect = AddCardVisualEffect::None;
    AssetLoaderSerialized cardLoader;
    RECORD(AddCardBehaviour, pile, addMode, playSpecialAnimation, visualEffect, cardLoader)
};

struct ActivateArmoredBehaviour : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override;
    int ArmorAmount() const;

    int armorAmount = 0;
    bool consumeInSameTurn = false;
    RECORD(ActivateArmoredBehaviour, armorAmount, consumeInSameTurn)
};

struct ActivateThornsBehaviour : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override;
    int Damage() const;

    int damage = 0;
    bool consumeInSameTurn = false;
    RECORD(ActivateThornsBehaviour, damage, consumeInSameTurn)
};

// Tears a strand off the web: the enemy takes that strand's worth as a hit, and `consumeStatus` spends the charge.
struct CountdownWebArmoredBehaviour : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int) const override;

    Ref<StatusBehaviour> consumeStatus;
    RECORD(CountdownWebArmoredBehaviour, consumeStatus)
};

struct PowerUpOthersBehaviour : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override;

    Ref<EnemyConfig> ally;
    PictureRef monsterIcon;
    RECORD(PowerUpOthersBehaviour, ally, monsterIcon)
};

// A step that brings enemies in by name. Their archive is the step's own unless `enemyBundle` names another.
struct EnemySpawningBehaviour : EnemyActorBehaviour {
    QString enemyBundle;
    RECORD(EnemySpawningBehaviour, enemyBundle)
};

struct EnemyTransformingBehaviour : EnemySpawningBehaviour {
    QString enemyName;
    DERIVED_RECORD(EnemyTransformingBehaviour, EnemySpawningBehaviour, enemyName)
};

struct SummonBehaviour : EnemySpawningBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override;
    void FromJson(const JsonReader& json);

    QStringList enemyNames;
    bool playEnemyAnimation = true;
    DERIVED_RECORD(SummonBehaviour, EnemySpawningBehaviour, enemyNames, playEnemyAnimation)
};

// A step that acts on the enemies of some kinds.
struct EnemyGroupBehaviour : EnemyBehaviour {
    ListOfEnemies listOfEnemies;
    RECORD(EnemyGroupBehaviour, listOfEnemies)
};

// In the counter stance, each hit on the enemy runs `enemyCounterBehaviour` with this step's modifier.
struct ChangeAnimStanceBehavior : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override;

    AnimationStance stance = AnimationStance::None;
    Ref<EnemyBehaviour> enemyCounterBehaviour;
    RECORD(ChangeAnimStanceBehavior, stance, enemyCounterBehaviour)
};

struct EnemyScalableActionBehaviour : EnemyBehaviour {
    int GetTellingValue(int value) const override { return behaviour->GetTellingValue(value); }
    Routine Execute(Ref<View> gameObj, int value) const override;

    Ref<EnemyBehaviour> behaviour;
    RECORD(EnemyScalableActionBehaviour, behaviour)
};

// Runs `behaviour` with the modifier times the charges of a status, and spends them all.
struct EnemyDoActionBasedOnStatusChargeBehaviour : EnemyActorBehaviour {
    int GetTellingValue(int value) const override { return behaviour->GetTellingValue(value); }
    Routine Act(EnemyGraphics* self, int value) const override;

    SpecialStatus desiredStatus = SpecialStatus::None;
    Ref<EnemyBehaviour> behaviour;
    std::optional<EnemyAnimationsEnum> customAnimation;
    std::optional<SoundEnum> customSfx;
    RECORD(EnemyDoActionBasedOnStatusChargeBehaviour, desiredStatus, behaviour, customAnimation, customSfx)
};

struct WeightEnemyBehaviourEntry {
    int Weight = 1;
    std::vector<EnemyBehaviourDefinition> EnemyBehaviours;
    RECORD(WeightEnemyBehaviourEntry, Weight, EnemyBehaviours)
};

// Draws one entry, and runs its steps as many times as the modifier says.
struct CallWeightedRandomBehaviour : EnemyBehaviour {
    Routine Execute(Ref<View> gameObj, int value) const override;

    std::vector<WeightEnemyBehaviourEntry> behaviourPool;
    RECORD(CallWeightedRandomBehaviour, behaviourPool)
};

}  // namespace vellmoor
