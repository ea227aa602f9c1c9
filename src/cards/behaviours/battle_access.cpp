/*
 * Gives card behaviours short free functions over the battle's services. Each call looks its
 * service up again, so nothing is cached here and an answer is that of the moment. The functions
 * that read the front enemy share one pattern: fetch it, test it for null, and answer null or 0 on
 * an empty field. The two that change the front enemy pass its pointer on without that test, so
 * the manager may be handed null.
 */
#include "cards/behaviours/battle_access.h"

#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_statistic_service.h"
#include "combat/engine/mana_resource.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_holder_graphics.h"

namespace vellmoor::CardBattle {

Ref<CombatPlayerCharacter> Hero() {
    return Get<CombatPlayerCharacter>();
}

int Attack() {
    return Hero()->GetAttackAfterConsideringStatusesEffects();
}

int Defense() {
    return Hero()->GetDefenseAfterConsideringStatusesEffects();
}

Ref<ManaResource> Mana() {
    Ref<ManaResource> mana = ManaResource::OfHero();
    // Throwing here spares each mana step its own null test.
    if (!mana) throw Error("A mana step was played by a hero who has no mana");
    return mana;
}

Ref<IStatusHolderGraphics> HeroStatuses() {
    return Get<IStatusHolderGraphics>();
}

Routine GiveHero(SpecialStatus status, int charges, int effectValue) {
    return Get<IStatusService>()->ApplyBehaviourStatus(status, StatusOwner::Player, charges, effectValue, false);
}

Ref<IEnemyManager> Enemies() {
    return Get<IEnemyManager>();
}

// Dereferences the enemy and its status holder, so neither may be null; the front readers below
// test the enemy first.
IStatusHolderGraphics& StatusesOf(const Ref<EnemyGraphics>& enemy) {
    return *enemy->statusHolderGraphics;
}

Ref<ActiveStatus> FrontStatus(SpecialStatus status) {
    const auto front = Enemies()->GetFrontlineEnemy();
    return front ? StatusesOf(front).GetActiveStatus(status) : nullptr;
}

int FrontCharges(SpecialStatus status) {
    const auto front = Enemies()->GetFrontlineEnemy();
    return front ? ChargesOf(StatusesOf(front), status) : 0;
}

int FrontBuffs() {
    const auto front = Enemies()->GetFrontlineEnemy();
    return front ? StatusesOf(front).GetNumberOfBuffs() : 0;
}

int FrontDebuffs() {
    const auto front = Enemies()->GetFrontlineEnemy();
    return front ? StatusesOf(front).GetNumberOfDebuffs() : 0;
}

int FrontTotalHp() {
    const auto front = Enemies()->GetFrontlineEnemy();
    return front ? front->Enemy->TotalHP : 0;
}

StatusActivationSettings ForEnemy(SpecialStatus status, int charges, int effectValue) {
    return Get<IStatusService>()->GetStatusActivationSettings(status, StatusOwner::Enemy, charges, effectValue, false);
}

// Not a coroutine: the settings and the target are settled at the call, and the routine returned
// is the manager's own.
Routine AfflictFront(SpecialStatus status, int charges, int effectValue) {
    return Enemies()->ActivateStatusOnEnemy(ForEnemy(status, charges, effectValue),
                                            Enemies()->GetFrontlineEnemy().get());
}

void ResetFrontStatuses(const std::vector<StatusClassification>& classes) {
    // The front enemy is asked for anew for each class, in the order listed. An empty list changes
    // nothing.
    for (const auto statusClass : classes)
        Enemies()->ResetStatusOfAClass(Enemies()->GetFrontlineEnemy().get(), statusClass);
}

Ref<CardCombatGraphics> PlayedCard(const Ref<View>& target) {
    // The cast gives null for a null target and for a view of another kind, so one test covers
    // both.
    auto card = std::dynamic_pointer_cast<CardCombatGraphics>(target);
    if (!card) throw Error("A step that needs its card was run without one");
    return card;
}

int CardsPlayedThisTurn() {
    return Get<IStatisticService>()->GetNonIdRelevantStatistic(StatisticEntryType::CardPlayed,
                                                               StatisticEventType::TurnEvent);
}

// Adds up the plays of each id: ids played 2 and 3 times give 5. An id listed twice is counted
// twice, and an empty list gives 0.
int TimesPlayedThisBattle(const std::vector<int>& cardIds) {
    int times = 0;
    for (const int id : cardIds) {
        times += Get<IStatisticService>()->GetIdRelevantStatistic(StatisticEntryType::CardPlayed, id,
                                                                  StatisticEventType::BattleEvent);
    }
    return times;
}

}  // namespace vellmoor::CardBattle
