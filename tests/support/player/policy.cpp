/*
 * Holds the two policies that Policy::Named can make. The random one rolls seeded dice for every
 * choice. The greedy one leaves battle moves to PlanMove and otherwise takes the highest score:
 * cards by how they compare with the average of the deck, paths by a fixed appeal that shifts with
 * the hero's health.
 */
#include "support/player/policy.h"

#include <QRandomGenerator>

#include "cards/deck.h"
#include "combat/hero/combat_player_character.h"
#include "core/game_services.h"
#include "run/encounter_config.h"
#include "support/player/card_reading.h"

namespace vellmoor {
namespace {

class RandomPolicy final : public Policy {
public:
    explicit RandomPolicy(quint32 seed) : dice_(seed) {}

    BattleMove ChooseMove(const std::vector<BattleMove>& legal) override { return legal[Roll(legal.size())]; }
    int ChoosePath(const std::vector<Ref<AdventureNodeConfig>>& paths) override { return Roll(paths.size()); }
    std::optional<int> ChooseCard(CardChoice, const CardConfigs& cards) override {
        // One side more than there are cards, for declining: with 3 cards a 0 declines, and 1 to 3
        // give the indices 0 to 2.
        const int roll = Roll(cards.size() + 1);
        return roll == 0 ? std::nullopt : std::optional(roll - 1);
    }

private:
    // Gives 0 to sides - 1, so there must be at least one side. Moves and paths may therefore not
    // be empty, while cards may.
    int Roll(std::size_t sides) { return dice_.bounded(static_cast<int>(sides)); }

    QRandomGenerator dice_;
};

double AverageWorthOfDeck() {
    const auto hero = GameServices::GetService<CombatPlayerCharacter>();
    if (!hero || !hero->Deck || hero->Deck->Cards.empty()) return 1;
    double sum = 0;
    for (const Ref<Card>& card : hero->Deck->Cards) sum += CardWorth(*card->Config);
    return sum / static_cast<double>(hero->Deck->Cards.size());
}

// Above 0 for a choice that makes the deck better.
double Gain(CardChoice choice, const CardConfig& card, double average) {
    const double worth = CardWorth(card);
    // With an average of 5, a card worth 3 gains 2 when removed and -2 when taken or duplicated.
    if (choice == CardChoice::Remove) return average - worth;
    if (choice != CardChoice::Upgrade) return worth - average;
    // Any card that has an upgrade gains at least 0.1, so an upgrade is not declined just because
    // its worth reads no higher.
    return card.CardUpgradeConfig ? std::max(CardWorth(*card.CardUpgradeConfig) - worth, 0.1) : 0;
}

double Appeal(const AdventureNodeConfig& path) {
    const auto hero = Get<CombatPlayerCharacter>();
    const double health = static_cast<double>(hero->CurrentHP) / hero->TotalHP;
    if (const auto* fight = dynamic_cast<const EncounterConfig*>(&path)) {
        // A mini-boss is worth its better pack only to a hero who is nearly unhurt.
        return fight->type == EncounterType::MiniBossFight ? health - 0.85 : 0;
    }
    switch (dynamic_cast<const EventConfig&>(path).Type) {
        case EventType::Camp:
            // Beats upgrading a card, at 0.9, once health is below 70 percent; at full health it
            // is worth 0, like a plain fight.
            return 3 * (1 - health);
        case EventType::UpgradeCard:
            return 0.9;
        case EventType::DuplicateCard:
            return 0.8;
        case EventType::RemoveCard:
            return 0.7;
        default:
            return 0.6;
    }
}

class GreedyPolicy final : public Policy {
public:
    BattleMove ChooseMove(const std::vector<BattleMove>& legal) override { return PlanMove(legal); }

    std::optional<int> ChooseCard(CardChoice choice, const CardConfigs& cards) override {
        // The average is worked out once, when the lambda is made, and not again for each card.
        const auto gain = [&, average = AverageWorthOfDeck()](const auto& card) {
            return Gain(choice, *card, average);
        };
        const auto best = std::ranges::max_element(cards, {}, gain);
        // The end is tested first, as an empty list has no best card to read.
        if (best == cards.end() || gain(*best) <= 0) return std::nullopt;
        return best - cards.begin();
    }

    int ChoosePath(const std::vector<Ref<AdventureNodeConfig>>& paths) override {
        // The first of equals wins, so two plain fights give index 0.
        const auto best = std::ranges::max_element(paths, {}, [](const auto& path) { return Appeal(*path); });
        return static_cast<int>(best - paths.begin());
    }
};

}  // namespace

std::unique_ptr<Policy> Policy::Named(const QString& name, quint32 seed) {
    if (name == "greedy") return std::make_unique<GreedyPolicy>();
    if (name == "random") return std::make_unique<RandomPolicy>(seed);
    throw Error("A policy is greedy or random, not " + name);
}

}  // namespace vellmoor
