#pragma once

#include "cards/behaviours/card_behaviour.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "combat/statuses/status_graphics_data.h"
#include "content/localization/string_formatter.h"
#include "core/game_services.h"

namespace vellmoor {

class CardCombatGraphics;
class ManaResource;

// The running battle, as card behaviours reach it. A card may outlive the last enemy, so whatever is asked about the
// enemy in front has an answer on an empty field too.
namespace CardBattle {

Ref<CombatPlayerCharacter> Hero();
// After the hero's statuses.
int Attack();
int Defense();
// An Error for a hero who has no mana.
Ref<ManaResource> Mana();
Ref<IStatusHolderGraphics> HeroStatuses();
Routine GiveHero(SpecialStatus status, int charges, int effectValue = 0);

Ref<IEnemyManager> Enemies();
IStatusHolderGraphics& StatusesOf(const Ref<EnemyGraphics>& enemy);
// Null when the enemy in front lacks it.
Ref<ActiveStatus> FrontStatus(SpecialStatus status);
int FrontCharges(SpecialStatus status);
int FrontBuffs();
int FrontDebuffs();
int FrontTotalHp();
StatusActivationSettings ForEnemy(SpecialStatus status, int charges, int effectValue = 0);
Routine AfflictFront(SpecialStatus status, int charges, int effectValue = 0);
void ResetFrontStatuses(const std::vector<StatusClassification>& classes);

// The view that a step was run on; an Error when that is no card.
Ref<CardCombatGraphics> PlayedCard(const Ref<View>& target);
// The card being played is already counted.
int CardsPlayedThisTurn();
int TimesPlayedThisBattle(const std::vector<int>& cardIds);

// Counts have no cap, so a product stops at the limits of an int.
constexpr int Times(int a, int b) {
    return SaturatedInt(qint64{a} * b);
}

// A behaviour's own text with its arguments.
template <class... Args>
QString Text(const CardBehaviour* behaviour, const Args&... args) {
    return StringFormatter::TryFormat(behaviour->TooltipText(), args...);
}

}  // namespace CardBattle

}  // namespace vellmoor
