/*
 * Carries out what happens to enemies while a battle runs, as coroutines that wait for sounds and
 * animations. The three ApplyDamage methods meet in DamageEnemy, which ends in Die for a kill and
 * in the triggers for a received attack otherwise. The field can change during any wait, so the
 * methods walk over copies of the enemy list and test IsListed or IsFighting again before they go
 * on. Flags such as isLethalHitComing_ and the dying_ list tell overlapping coroutines what is
 * still being resolved.
 */
#include <QScopeGuard>

#include "cards/card.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/statistic_service.h"
#include "combat/hand/i_card_manager.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_holder_graphics.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "platform/animation/tween.h"
#include "run/i_progression_manager.h"

// Hits on enemies, their turn, and the three ways out of a battle: death, flight and transformation.
namespace vellmoor {
namespace {

constexpr float kDamageDelayStep = 0.05F;
constexpr float kMinDamageDelay = 0.15F;
constexpr float kWitchDamageDelay = 0.2F;
constexpr double kPauseAfterAction = 0.5;
constexpr double kFleeSeconds = 0.4;

// Shared by the estimate and by the real hit, so that both give the same number as long as the
// statuses stay the same.
int DamageAfterStatuses(const EnemyGraphics& enemy, int damage, DamageType type) {
    return Get<IStatusService>()->GetDamageConsideringStatuses(enemy.statusHolderGraphics, StatusOwner::Enemy, damage,
                                                               type);
}

// An enemy without such a sound yields an empty task, so callers can await the result without a
// test of their own.
Task<> PlayTransformationSound(const EnemyConfig& config) {
    return config.HasTransformationSound ? PlaySfx(config.TransformationSound) : Task<>();
}

}  // namespace

// The text is a localization key, which SetupSpeech translates. An empty one means that the enemy
// has nothing to say at this moment.
void EnemyManager::Speak(EnemyGraphics& enemy, SpeechMoments moment) {
    if (const QString text = enemy.Enemy->LookForSpeeches(moment); !text.isEmpty()) enemy.SetupSpeech(text);
}

// Asking changes the answer: the step is taken before the value is returned. From 0.25 the next
// calls give 0.2 and 0.15 and then stay at 0.15, while the Witch gets 0.2 each time.
float EnemyManager::GetAttackDelay() {
    if (Get<IProgressionManager>()->GetSelectedCharacter() == Character::Witch) {
        currentDamageDelay_ = kWitchDamageDelay;
    } else if (currentDamageDelay_ > kMinDamageDelay) {
        currentDamageDelay_ -= kDamageDelayStep;
    }
    return currentDamageDelay_;
}

void EnemyManager::PromiseDamageOnFrontlineEnemy(int damage) {
    const auto enemy = GetFrontlineEnemy();
    if (!enemy) return;
    // The sum is taken in 64 bits so that large HP and armor cannot overflow an int. With 10 HP
    // and 5 armor, a damage of 15 raises the flag and 14 does not. The flag then stays up until a
    // DamageEnemy call ends.
    if (damage >= qint64{enemy->Enemy->CurrentHP} + enemy->Enemy->Armor) isLethalHitComing_ = true;
    Speak(*enemy, SpeechMoments::BetweenPlayerAttacks);
}

int EnemyManager::GetEstimatedDamageOnFrontlineEnemy(int damage, DamageType type) const {
    const auto enemy = GetFrontlineEnemy();
    // With nobody in front there are no statuses to consider, so the damage comes back unchanged.
    return enemy ? DamageAfterStatuses(*enemy, damage, type) : damage;
}

Routine EnemyManager::ApplyDamageOnFrontlinerEnemy(int damage, DamageType type) {
    co_await DamageEnemy(GetFrontlineEnemy(), damage, AttackType::SingleTarget, type);
}

Routine EnemyManager::ApplyDamageOnDesiredEnemy(View* target, int damage, DamageType type) {
    // A view that is not an enemy becomes null in the cast.
    return DamageEnemy(RefTo(qobject_cast<EnemyGraphics*>(target)), damage, AttackType::SingleTarget, type);
}

Routine EnemyManager::ApplyDamageOnAllEnemies(int damage, DamageType type) {
    // Lowered however the coroutine ends, since a flag left up would suppress the slash of later
    // hits.
    const auto allowNextSlash = qScopeGuard([this] { hasAnimatedAreaSlash_ = false; });
    // The hits land one after another, and a kill is awaited in full before the next enemy is
    // struck.
    for (const auto& enemy : GetEnemiesList()) co_await DamageEnemy(enemy, damage, AttackType::Area, type);
}

Routine EnemyManager::DamageEnemy(Ref<EnemyGraphics> enemy, int damage, AttackType attackType, DamageType type) {
    // Set up before the first return, so that a promised hit whose target is already gone still
    // clears the flag.
    const auto resolved = qScopeGuard([this] { isLethalHitComing_ = false; });
    if (!IsFighting(enemy.get())) co_return;
    damage = DamageAfterStatuses(*enemy, damage, type);
    // An area attack shows one slash for the whole group. Should the front enemy die from it and
    // another step forward, the raised flag keeps that one from getting a second slash.
    if ((enemy == GetFrontlineEnemy() || type == DamageType::CounterAttack) && !hasAnimatedAreaSlash_) {
        hasAnimatedAreaSlash_ = attackType == AttackType::Area;
        enemy->AnimateSlash(attackType);
    }
    // Counted before the block check, so a hit that is then blocked still feeds the combo.
    if (const auto combo = Get<IComboManager>(); combo->CanIncreaseCounter(type)) combo->IncreaseCounter();
    const bool misses =
        Get<IStatusService>()->CheckIfShouldBlockDamage(Get<IStatusHolderGraphics>().get(), StatusOwner::Player, type);
    // A blocked hit is delivered with 0 damage instead of being dropped, so the delay and the
    // follow-up below still take place.
    co_await enemy->ReceiveAttack(misses ? 0 : damage, type, GetAttackDelay());

    // Another hit may have finished it off meanwhile.
    if (!IsListed(enemy.get()) || std::ranges::count(dying_, enemy) > 0) co_return;
    if (enemy->Enemy->IsDead()) {
        // Null when no card is being played; the kill is then credited to none.
        if (const Ref<Card> card = Get<ICardManager>()->GetCardBeingPlayed()) {
            Get<IStatisticService>()->AddStatisticEvent(StatisticEntryType::CardPlayedDefeatedAnEnemy,
                                                        card->Config->CardId);
        }
        // The death is awaited, whereas the triggers in the other branch run alongside whatever
        // follows the hit.
        co_await StartBattleCoroutine(CoroutineFlag::EnemyDeath, Die(enemy));
    } else {
        StartBattleCoroutine(CoroutineFlag::PlayerAttack,
                             CallTriggerEvents(TriggerExecutionMoment::EnemyReceivedAnAttack, EnemyList{enemy}));
    }
}

// May be called repeatedly for the same enemy: the list check and dying_ let the first call
// through and make the others return at once.
Routine EnemyManager::Die(Ref<EnemyGraphics> enemy) {
    if (!IsListed(enemy.get()) || std::ranges::count(dying_, enemy) > 0) co_return;
    dying_.push_back(enemy);
    // Holds its own reference to the enemy, so the right entry is erased even if the coroutine is
    // stopped during the animation.
    const auto over = qScopeGuard([this, enemy] { std::erase(dying_, enemy); });
    co_await enemy->Die();
    // One that a Death passive has transformed is off the list already.
    co_await Remove(enemy);
}

Routine EnemyManager::PlayEnemiesTurn() {
    // The loop runs over a copy, so enemies that join during the turn do not act in it, and those
    // that leave are skipped by the check below.
    for (const auto& enemy : GetEnemiesList()) {
        if (!IsFighting(enemy.get())) continue;
        Speak(*enemy, SpeechMoments::BeforeEnemyAction);
        // Transforming takes the place of the action. The new form is not in the copied list and
        // so does not act this turn.
        if (enemy->Enemy->LookForTransformations()) {
            co_await TransformEnemy(enemy.get(), enemy->Enemy->Config->TargetTransformation, false);
            continue;
        }
        // An enemy may leave the battle in the middle of its action, which must not end the others' turn.
        RoutineGroup acting;
        co_await UntilEnded(acting.Start(enemy->ExecuteAction()));
        co_await Seconds(kPauseAfterAction);
        // Asked again because the action or the pause may have ended with this enemy out of the
        // fight.
        if (IsFighting(enemy.get())) Speak(*enemy, SpeechMoments::AfterEnemyAction);
    }
}

void EnemyManager::UpdateEnemiesTelling() {
    for (const auto& enemy : GetEnemiesList()) {
        // UpdateTelling returns at once while canUpdateTelling is false, so unlocking has to come
        // first.
        enemy->UnlockTelling();
        enemy->UpdateTelling();
    }
}

Routine EnemyManager::UpdateEnemiesGraphicState() {
    UpdateEnemiesTelling();
    for (const auto& enemy : GetEnemiesList()) {
        if (IsFighting(enemy.get())) {
            enemy->UpdateStatusIcons();
        } else {
            // Takes away those that are still listed but no longer fight. Die ignores any whose
            // death is already under way.
            co_await Die(enemy);
        }
    }
}

Routine EnemyManager::CallBirthPassivesOnAllEnemies() {
    for (const auto& enemy : GetEnemiesList()) {
        // Checked per enemy, because the passives of an earlier one may have taken a later one out
        // of the fight.
        if (IsFighting(enemy.get())) co_await enemy->CallBirthPassives();
    }
}

// The list is taken by value, since the coroutine reads it again after waits that the caller's own
// list might not outlast.
Routine EnemyManager::CallEnemyKilledPassivesOnEnemies(EnemyList leftOut) {
    for (const auto& enemy : GetEnemiesList()) {
        if (IsFighting(enemy.get()) && std::ranges::count(leftOut, enemy) == 0)
            co_await enemy->CallEnemyKilledPassives();
    }
}

Routine EnemyManager::EnemyIsFleeing(EnemyGraphics* enemy) {
    if (!IsListed(enemy)) co_return;
    // The shrinking overlaps with FleeFromBattle, and the removal waits for both, whichever takes
    // longer. Die is not involved.
    const Tween shrinking = Tweens::Scale(enemy, 0, kFleeSeconds);
    co_await enemy->FleeFromBattle();
    co_await UntilEnded(shrinking);
    co_await Remove(RefTo(enemy));
}

Routine EnemyManager::TransformEnemy(EnemyGraphics* enemy, Ref<EnemyConfig> next, bool skipOutAnimation) {
    if (!IsListed(enemy)) co_return;
    FocusOnEnemy(enemy);
    enemy->Enemy->RemoveConditions();
    co_await PlayTransformationSound(*enemy->Enemy->Config);
    if (!skipOutAnimation) co_await enemy->TransformingOut();
    // The sound and the animation take time in which the enemy may have left, and then nothing
    // must be spawned in its stead.
    if (!IsListed(enemy)) co_return;

    // The player may have turned to another enemy meanwhile, and the new form needs the centre.
    FocusOnEnemy(enemy);
    StartBattleCoroutine(CoroutineFlag::None, enemy->SelfDestroy());
    // The old form leaves the list before Spawn, so that the two never count as enemies side by
    // side.
    std::erase(enemies_, RefTo(enemy));
    const Ref<EnemyGraphics> replacement = Spawn(next, EnemyDirection::Center);
    // Recorded before the entrance plays, so GetReplacement already answers while the new form is
    // still appearing.
    replacements_.emplace_back(RefTo(enemy), replacement);
    FocusOnEnemy(replacement.get());
    FocusOnFocusHolder();

    co_await PlayTransformationSound(*next);
    co_await replacement->TransformingIn();
    co_await replacement->CallBirthPassives();
}

// Follows a single step. If A became B and B became C, asking for A gives B, and C is found by
// asking again with B.
Ref<EnemyGraphics> EnemyManager::GetReplacement(const EnemyGraphics* enemy) const {
    for (const auto& [replaced, replacement] : replacements_) {
        if (replaced.get() == enemy) return replacement;
    }
    return nullptr;
}

}  // namespace vellmoor
