/*
 * Card steps that raise the hero's armor, each passing its defense type along. Two of them count
 * in tokens and call GainArmor, and their texts multiply by the hero's defense to show points. The
 * other two work out the points themselves and call GainASpecificNumberOfShield. Every step ends
 * with a short wait.
 */
#include "cards/behaviours/battle_access.h"
#include "core/tools/math_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

// Gives the hero armor. A token is worth the hero's defense.
struct ShieldBehaviour : CardBehaviour {
    DefenseType defenseType = DefenseType::Regular;
    DERIVED_RECORD(ShieldBehaviour, CardBehaviour, defenseType)
};

struct AddShieldBehaviour final : ShieldBehaviour {
    Routine Execute(Ref<View>, int tokens) const override {
        // Takes tokens, while the text shows points: 3 tokens at a defense of 4 read as 12.
        Hero()->GainArmor(tokens, defenseType);
        co_await Seconds(0.2);
    }
    QString GetTooltipText(int tokens) const override { return Text(this, Times(tokens, Defense()), tokens); }
};

// Tokens for each card played this turn.
struct AddScalableQuantityOfShieldBehaviour final : ShieldBehaviour {
    Routine Execute(Ref<View>, int tokens) const override {
        // With 2 tokens and 3 cards played this is 6 tokens, shown as 24 at a defense of 4.
        Hero()->GainArmor(Times(tokens, CardsPlayedThisTurn()), defenseType);
        co_await EndOfFrame();
    }
    QString GetTooltipText(int tokens) const override {
        return Text(this, Times(Times(tokens, CardsPlayedThisTurn()), Defense()));
    }
};

struct GainPercentileOfLifeAsShieldBehaviour final : ShieldBehaviour {
    // In whole percent: 15 means 15 percent, not 0.15.
    float hpPercentile = 0;
    DERIVED_RECORD(GainPercentileOfLifeAsShieldBehaviour, ShieldBehaviour, hpPercentile)

    int Armor() const { return CeilToInt(hpPercentile / 100 * static_cast<float>(Hero()->CurrentHP)); }
    Routine Execute(Ref<View>, int) const override {
        // Passes points, rounded up: 15 percent of 50 health is 7.5, which gives 8.
        Hero()->GainASpecificNumberOfShield(Armor(), defenseType);
        co_await EndOfFrame();
    }
    QString GetTooltipText(int value) const override { return Text(this, Times(value, Armor())); }
};

struct MultiplyShieldBehaviour final : ShieldBehaviour {
    Routine Execute(Ref<View>, int factor) const override {
        // Passes just the difference, because the armor already there stays: 10 armor with a
        // factor of 3 gains 20 and reaches the 30 in the text. A factor of 1 gains 0.
        Hero()->GainASpecificNumberOfShield(Times(Hero()->Armor, factor - 1), defenseType);
        co_await EndOfFrame();
    }
    QString GetTooltipText(int factor) const override { return Text(this, factor, Times(factor, Hero()->Armor)); }
};

}  // namespace

REGISTER_ASSETS(AddShieldBehaviour, AddScalableQuantityOfShieldBehaviour, GainPercentileOfLifeAsShieldBehaviour,
                MultiplyShieldBehaviour);

}  // namespace vellmoor
