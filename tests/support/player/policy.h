#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "cards/card_config.h"
#include "run/encounter_types.h"

namespace vellmoor {

class CardCombatGraphics;

struct BattleMove {
    enum Kind { PlayCard, UseCombo, NextEnemy, EndTurn };

    Kind kind = EndTurn;
    CardCombatGraphics* card = nullptr;
};

// What a card is being picked for.
enum class CardChoice { Take, Upgrade, Remove, Duplicate };

// The mind of a player. It may look at the game, except at the order of the draw pile, and changes nothing in it.
class Policy {
public:
    // "greedy" plays like a sensible newcomer; "random" makes any legal move, with dice of its own.
    static std::unique_ptr<Policy> Named(const QString& name, quint32 seed);
    virtual ~Policy() = default;

    // One of `legal`, whose last is the end of the turn.
    virtual BattleMove ChooseMove(const std::vector<BattleMove>& legal) = 0;
    // An index into `cards`, or nothing to decline.
    virtual std::optional<int> ChooseCard(CardChoice choice, const CardConfigs& cards) = 0;
    // An index into `paths`.
    virtual int ChoosePath(const std::vector<Ref<AdventureNodeConfig>>& paths) = 0;
};

// The greedy policy's move in the running battle.
BattleMove PlanMove(const std::vector<BattleMove>& legal);

}  // namespace vellmoor
