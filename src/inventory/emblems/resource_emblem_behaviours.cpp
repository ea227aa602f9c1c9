// The emblems that act on action points, mana, gold, hit points, the combo and the deck.

#include "cards/deck.h"
#include "cards/rewardable_cards.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/mana_resource.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "content/archives/asset_loader_serialized.h"
#include "core/game_services.h"
#include "core/tools/math_tools.h"
#include "core/tools/rng.h"
#include "economy/i_currency_tracker.h"
#include "inventory/emblems/emblem_behaviour.h"
#include "platform/assets/asset_types.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

// The points are credited before the first wait, so they already count while the routine runs on
// to the end of the frame.
Routine EarnActions(int points) {
    Get<IActionCounter>()->EarnActionPoints(points);
    co_await EndOfFrame();
}

Routine HealPercent(int percent) {
    const int heal = CeilToInt(percent / 100.0 * Get<CombatPlayerCharacter>()->TotalHP);
    co_await Get<InCombatPlayerCharacterGraphics>()->ApplyHeal(heal);
}

// The gift waits for the battle's opening to settle. A card that cannot be loaded is logged and left out.
struct CardGift : EmblemBehaviour {
    // The loader is taken by value because the routine waits before it uses the card: a reference
    // could outlive the caller's object. When the load gives no config the list stays empty and
    // the card manager is not called.
    Routine AddToRunDeck(AssetLoaderSerialized card, int copies) const {
        co_await Seconds(waitForCombatEnterFeedbackDelay);
        const auto config = co_await card.Load<CardConfig>();
        // Each copy is its own Card, and all of them share one config. The signed size makes a
        // count of zero or less end the loop at once, where an unsigned comparison would turn a
        // negative count into a huge one.
        CardList cards;
        while (config && std::ssize(cards) < copies) cards.push_back(std::make_shared<Card>(config));
        if (!cards.empty()) co_await Get<ICardManager>()->AddRunCards(CardPile::Deck, cards);
    }

    // In seconds. ChaoticEmblemBehaviour waits for the same time, though it does not use
    // AddToRunDeck.
    float waitForCombatEnterFeedbackDelay = 0.8f;
    DERIVED_RECORD(CardGift, EmblemBehaviour, waitForCombatEnterFeedbackDelay)
};

}  // namespace

// The bonus value of the level is itself the number of action points.
struct AgilistEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        return EarnActions(GetBonusValueOnLevel(bonusLevel));
    }
};

// An override of 1 or more replaces the bonus value, and 0 or less leaves it in force. With a
// bonus value of 3, an override of 2 earns 2 points and an override of 0 earns 3.
struct GainActionEmblemBehaviour : ValueEmblemBehaviour {
    Routine ExecuteBonusBehaviourWithValue(int bonusValue, int) const override {
        return EarnActions(overrideActionGain >= 1 ? overrideActionGain : bonusValue);
    }

    int overrideActionGain = 0;
    DERIVED_RECORD(GainActionEmblemBehaviour, EmblemBehaviour, overrideActionGain)
};

// Earns as many points as the hero has left unused, up to the bonus value. With a maximum of 2,
// three unused points earn 2 and one unused point earns 1; the outer max keeps a negative result
// from taking points away. The unused count is read when the emblem fires, before anything is
// added to it.
struct GainUnusedActionsEmblemBehaviour : ValueEmblemBehaviour {
    Routine ExecuteBonusBehaviourWithValue(int maxToGain, int) const override {
        return EarnActions(std::max(0, std::min(Get<IActionCounter>()->UnusedActionPoints(), maxToGain)));
    }
};

// Both entry points lead to GainMana, so the amount comes from manaToGain alone, whatever the
// level or bonus value.
struct GainManaEmblemBehaviour : EquipmentBonusCounterBehaviour {
    Routine ExecuteBonusBehaviour(int, int) const override { return GainMana(); }
    Routine ExecuteBonusBehaviourWithValue(int, int) const override { return GainMana(); }
    Routine GainMana() const {
        // A hero without a mana resource gains nothing, and the routine simply ends.
        if (const auto mana = ManaResource::OfHero()) co_await mana->GainMana(manaToGain);
    }

    int manaToGain = 0;
    DERIVED_RECORD(GainManaEmblemBehaviour, EmblemBehaviour, manaToGain)
};

// Raises the maximum and makes no GainMana call of its own. The frame is waited for even when the
// hero has no mana resource.
struct ManaliciousEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        if (const auto mana = ManaResource::OfHero()) mana->IncreaseMaxMana(GetBonusValueOnLevel(bonusLevel));
        co_await NextFrame();
    }
};

struct GreedEmblemBehaviour : EmblemBehaviour {
    // The bonus value is a percentage of the gold passed in, rounded up: 15 percent of 50 gold is
    // 7.5, so the result is 8. It is the extra gold alone, without the original amount.
    int GetProcessedModifier(int level, int gold) const override {
        return CeilToInt(GetBonusValueOnLevel(level) / 100.0 * gold);
    }
    // The second argument is the gold that the bonus is reckoned from. Going through
    // GetProcessedModifier keeps the credited sum equal to the one that method reports.
    Routine ExecuteBonusBehaviour(int bonusLevel, int gold) const override {
        const int extra = GetProcessedModifier(bonusLevel, gold);
        Get<ICurrencyTracker>()->AddSoftCurrency(extra, AnalyticsSourceType::EquipSetBonus);
        co_await NextFrame();
    }
};

struct HealByPercentageEmblemBehaviour : ValueEmblemBehaviour {
    Routine ExecuteBonusBehaviourWithValue(int bonusValue, int) const override { return HealPercent(bonusValue); }
};

// Like HealByPercentageEmblemBehaviour, but the percentage is looked up by level, and one more
// frame passes after the heal.
struct HealerEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        co_await HealPercent(GetBonusValueOnLevel(bonusLevel));
        co_await NextFrame();
    }
};

struct UndeadEmblemBehaviour : EmblemBehaviour {
    int GetBaseCharges(int) const override { return undeadCharges; }
    // An emblem without charges starts out looking deactivated. The limit matches CanExecute, so
    // the picture agrees with what the emblem can still do.
    EmblemGraphicsAnimationState GetInitialAnimation(int, int charges) const override {
        return charges < 1 ? EmblemGraphicsAnimationState::DeactivatedIdle : EmblemGraphicsAnimationState::Idle;
    }
    // Of two such emblems, the second keeps its charge for the next death.
    bool CanExecute(int, int charges) const override { return charges > 0 && Get<CombatPlayerCharacter>()->IsDead(); }
    // Brings the hero back with the bonus value as a share: 50 becomes 0.5. The charge is only
    // read here, so spending it is up to the caller. The test for charges is repeated for a caller
    // that has not asked CanExecute first.
    Routine ExecuteBonusBehaviour(int bonusLevel, int charges) const override {
        if (charges <= 0) co_return;
        co_await Get<ICombatInitializer>()->ReviveCharacter(GetBonusValueOnLevel(bonusLevel) / 100.0);
        co_await NextFrame();
    }

    int undeadCharges = 1;
    DERIVED_RECORD(UndeadEmblemBehaviour, EmblemBehaviour, undeadCharges)
};

struct FuriousEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        Get<IComboManager>()->IncreaseCounter(GetBonusValueOnLevel(bonusLevel));
        co_await NextFrame();
    }
};

// Raises the combo counter by a fixed step for each full group of cards of one type in the hero's
// deck, then fulfils the combo. With 17 matching cards, a bonus value of 5 and a step of 5, 17 / 5
// gives 3 full groups and the counter rises by 15.
struct AddSpecialPowerAndFulfillComboEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        const int every = GetBonusValueOnLevel(bonusLevel);
        const auto cards = static_cast<int>(
            std::ranges::count(Get<CombatPlayerCharacter>()->Deck->Cards, cardTypeToCount, &Card::CardType));
        const auto combo = Get<IComboManager>();
        // A group size of 0 would divide by zero, so it counts as no increase. The combo is
        // fulfilled even then, and only after the counter has been raised.
        combo->IncreaseCounter(every == 0 ? 0 : cards / every * specialPowerIncreasePerXCards);
        co_await combo->ForceFulfillCompletely();
    }

    CardType cardTypeToCount = CardType::Red;
    int specialPowerIncreasePerXCards = 5;
    DERIVED_RECORD(AddSpecialPowerAndFulfillComboEmblemBehaviour, EmblemBehaviour, cardTypeToCount,
                   specialPowerIncreasePerXCards)
};

struct AddCardsToDeckEmblemBehaviour : CardGift {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        return AddToRunDeck(cardToAdd, GetBonusValueOnLevel(bonusLevel));
    }

    AssetLoaderSerialized cardToAdd;
    DERIVED_RECORD(AddCardsToDeckEmblemBehaviour, CardGift, cardToAdd)
};

// Levels 2 and 3 have cards of their own, and any other level gets the card of level 1. One copy
// is added at each level.
struct AddCardToDeckBasedOnLevelEmblemBehaviour : CardGift {
    Routine ExecuteBonusBehaviour(int level, int) const override {
        return AddToRunDeck(level == 3 ? cardToAddLevel3 : level == 2 ? cardToAddLevel2 : cardToAddLevel1, 1);
    }

    AssetLoaderSerialized cardToAddLevel1;
    AssetLoaderSerialized cardToAddLevel2;
    AssetLoaderSerialized cardToAddLevel3;
    DERIVED_RECORD(AddCardToDeckBasedOnLevelEmblemBehaviour, CardGift, cardToAddLevel1, cardToAddLevel2,
                   cardToAddLevel3)
};

// Draws different entries from the rewards possible at present and adds them as temporary cards,
// where CardGift's own method adds run cards. The pool is a local list taken before the wait, so
// the draws leave the progression manager's rewards as they are.
struct ChaoticEmblemBehaviour : CardGift {
    Routine ExecuteBonusBehaviour(int bonusLevel, int) const override {
        std::vector<CardEntry> pool = Get<IProgressionManager>()->GetCurrentPossibleRewards();
        co_await Seconds(waitForCombatEnterFeedbackDelay);
        CardList cards;
        // Ends early when the pool runs dry. A config that fails to load still uses up its draw:
        // with a bonus value of 3 and one failure, two cards are added.
        for (int left = GetBonusValueOnLevel(bonusLevel); left > 0 && !pool.empty(); --left) {
            const CardEntry entry = GetRandomAndRemoveFromList(pool);
            if (const auto config = co_await entry.LoadConfig()) cards.push_back(std::make_shared<Card>(config));
        }
        if (!cards.empty()) co_await Get<ICardManager>()->AddTemporaryCards(CardPile::Deck, cards);
    }
};

REGISTER_ASSETS(AgilistEmblemBehaviour, GainActionEmblemBehaviour, GainUnusedActionsEmblemBehaviour,
                GainManaEmblemBehaviour, ManaliciousEmblemBehaviour, GreedEmblemBehaviour,
                HealByPercentageEmblemBehaviour, HealerEmblemBehaviour, UndeadEmblemBehaviour, FuriousEmblemBehaviour,
                AddSpecialPowerAndFulfillComboEmblemBehaviour, AddCardsToDeckEmblemBehaviour,
                AddCardToDeckBasedOnLevelEmblemBehaviour, ChaoticEmblemBehaviour);

}  // namespace vellmoor
