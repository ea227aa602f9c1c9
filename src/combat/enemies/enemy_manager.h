/*
 * Declares the service that owns the list of enemies in a battle and runs their focus, damage,
 * statuses and turns. Setup has to come first, since it supplies the buttons that are updated
 * whenever an enemy is spawned. The public methods work on the front enemy, on a given one or on
 * all, and share the lists and the focus index below.
 */
#pragma once

#include "combat/enemies/enemy_types.h"
#include "combat/enemies/i_enemy_manager.h"

namespace vellmoor {

// Declared with its underlying type so that Speak can name it without this header including
// enemy_config.h. The type must match that of the definition.
enum class SpeechMoments : int;

class EnemyManager : public IEnemyManager {
public:
    Task<> Setup(Button* changeFocusLeftButton, Button* changeFocusRightButton,
                 GradientGraphics* gradientGraphics) override;
    void LoadEnemies(const EncounterConfig& encounter) override;
    Ref<EnemyGraphics> InstantiateEnemy(Ref<EnemyConfig> config) override;
    void KillEverybody() override;

    // Returned by value, so a caller can go through its copy while enemies are being removed from
    // the list itself.
    EnemyList GetEnemiesList() const override { return enemies_; }
    Ref<EnemyGraphics> GetFrontlineEnemy() const override;
    int GetEnemyPositionOnList(const View* enemy) const override;
    // Goes by the list alone, so an enemy whose death is still being played counts too.
    bool CheckForAliveEnemies() const override { return !enemies_.empty(); }
    bool HasAEnemyWithThisActionAtNextTurn(ActionType actionType) const override;
    void FocusOnEnemy(EnemyGraphics* enemy) override;

    // Either is enough: a lethal hit on its way already counts when dying_ is still empty.
    bool IsThereAnEnemyDying() const override { return isLethalHitComing_ || !dying_.empty(); }
    void PromiseDamageOnFrontlineEnemy(int damage) override;
    int GetEstimatedDamageOnFrontlineEnemy(int damage, DamageType type) const override;
    Routine ApplyDamageOnFrontlinerEnemy(int damage, DamageType type) override;
    Routine ApplyDamageOnDesiredEnemy(View* target, int damage, DamageType type) override;
    Routine ApplyDamageOnAllEnemies(int damage, DamageType type) override;
    float GetAttackDelay() override;
    void ResetAttackDelay() override { currentDamageDelay_ = kMaxDamageDelay; }

    Routine ApplyStatusOnFrontlinerEnemy(StatusActivationSettings settings) override;
    Routine ActivateStatusOnEnemy(SpecialStatus status, int charges, int effectValue, EnemyGraphics* enemy) override;
    Routine ActivateStatusOnEnemy(StatusActivationSettings settings, EnemyGraphics* enemy) override;
    void DeactivateStatus(SpecialStatus status) override;
    void ResetStatus(EnemyGraphics* enemy) override;
    void ResetStatusOfAClass(EnemyGraphics* enemy, StatusClassification statusClass) override;
    void ResetArmor() override;

    Routine PlayEnemiesTurn() override;
    Routine UpdateEnemiesGraphicState() override;
    void UpdateEnemiesTelling() override;
    Routine CallBirthPassivesOnAllEnemies() override;
    Routine CallEnemyKilledPassivesOnEnemies(EnemyList leftOut) override;

    Routine EnemyIsFleeing(EnemyGraphics* enemy) override;
    Routine TransformEnemy(EnemyGraphics* enemy, Ref<EnemyConfig> next, bool skipOutAnimation) override;
    Ref<EnemyGraphics> GetReplacement(const EnemyGraphics* enemy) const override;
    void TriggerEndCombat() override;

private:
    // The attack delay starts from this value, and ResetAttackDelay returns to it, as each newly
    // loaded encounter does.
    static constexpr float kMaxDamageDelay = 0.35F;

    bool IsListed(const EnemyGraphics* enemy) const;
    bool IsFighting(const EnemyGraphics* enemy) const;
    // Does not check that the slot is free; InstantiateEnemy does that before it calls this.
    Ref<EnemyGraphics> Spawn(Ref<EnemyConfig> config, EnemyDirection slot);
    void UpdateFocusButtons() const;
    void ChangeFocus(int step);
    bool CheckIfTheresAEnemyWithTaunt();
    void FocusOnFocusHolder();
    static void Speak(EnemyGraphics& enemy, SpeechMoments moment);

    Routine DamageEnemy(Ref<EnemyGraphics> enemy, int damage, AttackType attackType, DamageType type);
    Routine Die(Ref<EnemyGraphics> enemy);
    Routine Remove(Ref<EnemyGraphics> enemy);

    // The focus buttons step through this order, whatever slots the enemies stand in.
    EnemyList enemies_;
    // Those whose death is being played.
    EnemyList dying_;
    // Each enemy of this battle that has transformed, with its new form.
    std::vector<std::pair<Ref<EnemyGraphics>, Ref<EnemyGraphics>>> replacements_;
    // An index into enemies_. It goes back to 0 when the list is reloaded or cleared, or when a
    // removal leaves it past the end.
    int focusedEnemy_ = 0;
    // Counts every spawn, not the enemies present, and supplies each one's EnemyID.
    int enemiesSpawnedInThisCombat_ = 0;
    bool isLethalHitComing_ = false;
    bool hasAnimatedAreaSlash_ = false;
    float currentDamageDelay_ = kMaxDamageDelay;
    GradientGraphics* gradientGraphics_ = nullptr;
    // Null until Setup, and UpdateFocusButtons does not check for that.
    Button* changeFocusLeftButton_ = nullptr;
    Button* changeFocusRightButton_ = nullptr;
};

}  // namespace vellmoor
