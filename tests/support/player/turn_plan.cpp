/*
 * Chooses the greedy policy's battle move by playing the hand out on a model. PlanMove first sees
 * to the right enemy in front, then builds a Turn from the live battle and lets BestPlan try the
 * orders of the cards on copies of it. Each copy is scored by damage done, health kept, combo
 * progress and mana left. Only the first move of the best order is returned; the next call plans
 * again from the real state, so what the model gets wrong does not pile up.
 */
#include "cards/behaviours/battle_access.h"
#include "combat/combos/combo_managers.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/mana_resource.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/statuses/active_status.h"
#include "platform/assets/asset_types.h"
#include "support/player/card_reading.h"
#include "support/player/policy.h"

namespace vellmoor {
namespace {

using namespace CardBattle;

// The damage that the balloon announces for that action.
double Blow(const EnemyGraphics& enemy, const EnemyAction& action) {
    const Telling telling = action.Intention->Tell(action, enemy.statusHolderGraphics);
    const QJsonValue goal = AssetTypes::PlainFields(*action.Intention)["actionGoal"];
    // The name of the action class stands in where the intention has no text under actionGoal.
    const QString kind = goal.toString(EnumName(action.Intention->ActionClass));
    const bool hurts = action.Intention->TypeName().contains("Attack") || kind.startsWith("Attack") || kind == "Bleed";
    // A value of 4 with 3 hits gives 12; an attack without a value counts as 0.
    return hurts ? telling.Value.value_or(0) * telling.Hits : 0;
}

struct Foe {
    explicit Foe(const EnemyGraphics& view)
        : hp(view.Enemy->CurrentHP),
          armor(view.Enemy->Armor),
          blow(view.Enemy->IsStunned ? 0 : Blow(view, view.GetNextAction())) {
        const std::vector<EnemyAction>& queue = view.Enemy->Config->ActionsQueue;
        // The mean over the whole queue: blows of 6, 0 and 9 give 5. Stun and the halving below
        // touch only blow, so menace still tells how dangerous the enemy is later.
        for (const EnemyAction& action : queue) menace += Blow(view, action) / static_cast<double>(queue.size());
        if (IsActive(*view.statusHolderGraphics, SpecialStatus::Blind)) blow /= 2;
        if (const auto spikes = view.statusHolderGraphics->GetActiveStatus(SpecialStatus::Thorns))
            thorns = spikes->Data().EffectValue();
    }

    // The one that does the most harm for the least health goes first.
    double Urgency() const { return (menace + Hero()->Attack / 3.0) / std::max(hp, 1.0); }

    // Gives the hit points that it lost.
    double Take(double damage) {
        // With 3 armor and 10 health, 8 damage costs 3 armor and 5 health. Damage beyond the
        // remaining health is not counted.
        const double absorbed = std::min(armor, damage);
        const double lost = std::min(hp, damage - absorbed);
        armor -= absorbed;
        hp -= lost;
        return lost;
    }

    double hp;
    double armor;
    double blow;
    // Its damage in an average turn.
    double menace = 0;
    double thorns = 0;
};

struct HandCard {
    BattleMove move;
    CardEffect effect;
    CardType colour;
    int cost;
};

// The turn as it would stand after some of the cards in hand. Scores are in points of damage.
class Turn {
public:
    Turn() {
        for (const auto& enemy : Enemies()->GetEnemiesList()) foes_.emplace_back(*enemy);
        // An index into foes_, which follows the order of the enemies list. A negative position
        // becomes 0.
        front_ = std::max(Enemies()->GetEnemyPositionOnList(Enemies()->GetFrontlineEnemy().get()), 0);
        if (const auto mana = ManaResource::OfHero()) {
            mana_ = mana->CurrentMana();
            maxMana_ = mana->MaxMana();
        }
    }

    bool HasActions() const { return actions_ >= 1 && !IsWon(); }

    void Play(const HandCard& card) {
        --actions_;
        hasPlayed_ = true;
        // A card that cannot be paid is recycled for mana.
        card.cost <= mana_ ? Apply(card.effect, card.cost) : Apply({.mana = 1}, 0);
        // With the sequence complete, or none at all, the card's colour changes nothing.
        if (combo_ >= std::ssize(sequence_)) return;
        const bool fits = card.colour == sequence_[combo_];
        // A card of the wrong colour sets progress to 0 and does not itself begin a new sequence.
        // The counter goes too, including the hits that Apply has just added for this card.
        combo_ = fits ? combo_ + 1 : 0;
        counter_ = fits ? counter_ : 0;
    }

    double Score() const {
        // The 1000 is meant to put any win above the unfinished turns; among wins, more health and
        // spare actions score higher.
        if (IsWon()) return 1000 + gained_ + Caution() * hp_ + actions_;
        double blows = 0;
        for (const Foe& foe : foes_) blows += foe.hp > 0 ? foe.blow : 0;
        const double left = hp_ - std::max(blows - armor_, 0.0);
        // Every card played is replaced by one that is not known yet.
        const double unknownCards = hasPlayed_ ? 0.8 * std::max(actions_, 0.0) * attack_ : 0;
        // A turn that leaves no health loses 100 attacks' worth. Mana counts by its root, so the
        // first points saved are worth more than later ones.
        return gained_ + Caution() * left - (left <= 0 ? 100 * attack_ : 0) + unknownCards + ComboWorth() +
               0.6 * attack_ * std::sqrt(mana_);
    }

private:
    bool IsWon() const {
        return std::ranges::all_of(foes_, [](const Foe& foe) { return foe.hp <= 0; });
    }

    // What a hit point is worth in damage: more when few are left, less when the battle drags on.
    double Caution() const { return (2.2 - startingHealth_) * std::min(1.0, 12.0 / turnNumber_); }

    double ComboWorth() const {
        if (sequence_.empty()) return 0;
        const double progress = static_cast<double>(combo_) / static_cast<double>(sequence_.size());
        // Without mana the worth grows evenly with progress and with the counter. With mana,
        // progress is squared, so half a combo is worth a quarter.
        if (maxMana_ == 0) return progress * (1 + counter_) * attack_;
        // The witch's combo lasts for the battle, so it is worth more the more there is left to fight.
        double enemyHp = 0;
        for (const Foe& foe : foes_) enemyHp += foe.hp;
        return progress * progress * std::min(0.3 * enemyHp, 6 * attack_);
    }

    // The order matters: armor is gained before the hits that strike with it, and the boost is
    // added after the strikes, so it helps only later cards.
    void Apply(const CardEffect& effect, int cost) {
        // For a hero without mana the maximum is 0, so this stays at 0.
        mana_ = std::clamp(mana_ - cost + effect.mana, 0.0, maxMana_);
        actions_ += effect.actions;
        hp_ = std::min(hp_ + effect.health, totalHp_);
        // The growth is taken from the armor before this card: 6 armor with 2 more and a growth of
        // 1 becomes 14.
        armor_ += effect.armor + effect.armorGrowth * armor_;
        if (combo_ < std::ssize(sequence_)) counter_ += effect.hits + effect.armorHits + (effect.sweep > 0);

        Foe& front = foes_[front_];
        front.blow *= std::max(1 - effect.softening, 0.0);
        Strike(front, boost_ * effect.damage + effect.armorHits * armor_);
        // The sweep strikes the front enemy as well, on top of the direct damage.
        for (Foe& foe : foes_) Strike(foe, boost_ * effect.sweep);
        // An enemy killed by the card gives no thorns back. Otherwise armor takes them first: 3
        // thorns, 2 hits and 4 armor cost all the armor and 2 health.
        const double spikes = front.hp > 0 ? front.thorns * effect.hits : 0;
        hp_ -= std::max(spikes - armor_, 0.0);
        armor_ = std::max(armor_ - spikes, 0.0);
        boost_ += effect.boost;

        double enemyHp = 0;
        for (const Foe& foe : foes_) enemyHp += foe.hp;
        gained_ += std::min(effect.later, enemyHp / 2);
        // The model guesses that the enemy with the most health steps forward.
        if (front.hp <= 0) front_ = std::ranges::max_element(foes_, {}, &Foe::hp) - foes_.begin();
    }

    void Strike(Foe& foe, double damage) {
        if (foe.hp <= 0 || damage <= 0) return;
        gained_ += foe.Take(damage);
        // A kill also earns the enemy's average damage. The test at the top keeps a dead enemy
        // from earning it twice.
        if (foe.hp <= 0) gained_ += foe.menace;
    }

    std::vector<Foe> foes_;
    std::size_t front_ = 0;
    double attack_ = Hero()->Attack;
    double hp_ = Hero()->CurrentHP;
    double totalHp_ = Hero()->TotalHP;
    // Needs hp_ and totalHp_ declared above it. It stays fixed, so that every plan weighs health
    // by the same measure.
    double startingHealth_ = hp_ / totalHp_;
    double armor_ = Hero()->Armor;
    double actions_ = Get<IActionCounter>()->ActionPoints();
    double mana_ = 0;
    double maxMana_ = 0;
    double boost_ = 1;
    int turnNumber_ = std::max(Get<ICombatInitializer>()->Turns(), 1);
    std::vector<CardType> sequence_ = dynamic_cast<ComboManagerBase&>(*Get<IComboManager>()).OpenSequence();
    int combo_ = Get<IComboManager>()->GetComboFulfilledComboRequirements();
    double counter_ = Get<IComboManager>()->GetCounter();
    double gained_ = 0;
    bool hasPlayed_ = false;
};

struct Plan {
    double score = 0;
    BattleMove first;
};

// Tries every order of the cards.
Plan BestPlan(const Turn& turn, const std::vector<HandCard>& hand) {
    // Playing nothing is the score to beat, and the default move ends the turn. As only a higher
    // score replaces it, a tie keeps the earlier choice.
    Plan best{turn.Score()};
    for (int index = 0; index < std::ssize(hand) && turn.HasActions(); ++index) {
        // Each branch works on its own copy. Five cards with actions enough give 120 full orders,
        // and the last action or a win cuts a branch short.
        Turn after = turn;
        after.Play(hand[index]);
        std::vector<HandCard> rest = hand;
        rest.erase(rest.begin() + index);
        if (const double score = BestPlan(after, rest).score; score > best.score) best = {score, hand[index].move};
    }
    return best;
}

bool IsBestTargetInFront() {
    const EnemyList enemies = Enemies()->GetEnemiesList();
    const double inFront = Foe(*Enemies()->GetFrontlineEnemy()).Urgency();
    // The margin of a tenth stops focus from swinging between near equals: against 0.5 in front,
    // another needs more than 0.55.
    return std::ranges::none_of(enemies, [&](const auto& enemy) { return Foe(*enemy).Urgency() > 1.1 * inFront; });
}

}  // namespace

BattleMove PlanMove(const std::vector<BattleMove>& legal) {
    const auto isLegal = [&](BattleMove::Kind kind) { return std::ranges::count(legal, kind, &BattleMove::kind) > 0; };
    if (!isLegal(BattleMove::PlayCard) && !isLegal(BattleMove::UseCombo)) return {BattleMove::EndTurn};
    // Moves focus by one enemy; later calls go on until the one in front is good enough.
    if (isLegal(BattleMove::NextEnemy) && !IsBestTargetInFront()) return {BattleMove::NextEnemy};

    std::vector<HandCard> hand;
    for (const BattleMove& move : legal) {
        if (!move.card) continue;
        const CardConfig& card = *move.card->Card->Config;
        hand.push_back({move, ReadCardInBattle(card), card.CardType, card.ManaCost()});
    }
    const BattleMove move = BestPlan(Turn(), hand).first;
    // The witch gains no armor once she is transformed, so she plays what she has for blocking first.
    const bool blocksFirst =
        move.card && ManaResource::OfHero() && ReadCardInBattle(*move.card->Card->Config).armor > 0;
    // A combo that is ready goes before the planned card, and also before ending the turn.
    return isLegal(BattleMove::UseCombo) && !blocksFirst ? BattleMove{BattleMove::UseCombo} : move;
}

}  // namespace vellmoor
