/*
 * Changes the attack, defense, damage and yes-or-no checks of a character according to its
 * statuses. Each rule takes the value reached so far and returns the new one, keeping no state
 * between calls. PowerUp, Weak and Archon take their share from the base attack but apply it to
 * the current one, so their shares do not compound. The last type instead acts once, when a status
 * is activated.
 */
#include "combat/enemies/enemy.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/hero/combat_character.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_library.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "platform/assets/asset_types.h"

// Each rule reads its number from one fixed side of the library, whoever carries the status.
namespace vellmoor {

namespace {

double ValueWithCharges(SpecialStatus status, StatusOwner side, const IStatusHolderGraphics* holder) {
    return Get<IStatusService>()->GetStatusEffectValueWithMethod(status, side, holder);
}

// Rounds up, so a quarter of 10 counts as 3. The result is 64 bits wide so that callers can add it
// to an int without overflow before they saturate.
qint64 Share(double fraction, int whole) {
    return SaturatedCeil(fraction * whole);
}

struct PowerUpStatusImplications : StatusActiveImplications {
    int GetModifiedAttack(int base, int current, Holder holder) const override {
        // With a base of 10, a current attack of 12 and a value of 0.25, the result is 12 + 3 =
        // 15.
        return SaturatedInt(current +
                            Share(ValueWithCharges(SpecialStatus::Powerup, StatusOwner::Player, holder), base));
    }
};

struct WeakStatusImplications : StatusActiveImplications {
    int GetModifiedAttack(int base, int current, Holder holder) const override {
        // Rounding up favours the reduction here: a quarter of a base of 10 takes away 3, so a
        // current attack of 12 becomes 9.
        return SaturatedInt(current - Share(ValueWithCharges(SpecialStatus::Weak, StatusOwner::Player, holder), base));
    }
};

struct FearStatusImplications : StatusActiveImplications {
    // Discards what other rules have made of the attack, so a bonus applied before this one is
    // lost.
    int GetModifiedAttack(int, int, Holder) const override { return 0; }
};

struct ArchonStatusImplications : StatusActiveImplications {
    int GetModifiedAttack(int base, int current, Holder) const override {
        // Asked for without the holder, so unlike PowerUp and Weak the bonus does not depend on
        // who carries the status.
        const double bonus = Get<IStatusService>()->GetStatusEffectValue(SpecialStatus::Archon, StatusOwner::Player);
        return SaturatedInt(current + Share(bonus, base));
    }
    int GetModifiedDefense(int, int current, DefenseType type, Holder) const override {
        // Only this one defense type gets through, and it keeps its current value. Any other drops
        // to 0.
        return type == DefenseType::UnstoppableByArchon ? current : 0;
    }
};

struct BrittleStatusImplecations : StatusActiveImplications {
    int GetModifiedDefense(int, int, DefenseType, Holder) const override { return 0; }
};

struct RustStatusImplication : StatusActiveImplications {
    int GetModifiedDamage(int, int current, DamageType type, Holder holder) const override {
        // Other types, such as bleeding, burning or thorns, pass unchanged.
        if (type != DamageType::HitDamage && type != DamageType::CounterAttack) return current;
        // The value is a factor on the whole damage, not a share added to it: 1.5 turns 5 into
        // 7.5, rounded up to 8.
        return SaturatedCeil(ValueWithCharges(SpecialStatus::Rust, StatusOwner::Enemy, holder) * current);
    }
};

struct BlindStatusImplications : StatusActiveImplications {
    // An empty list means that nothing is blocked.
    std::vector<DamageType> blockableDamagesTypes;
    DERIVED_RECORD(BlindStatusImplications, StatusActiveImplications, blockableDamagesTypes)

    bool ModifiedBlockDamageCheck(bool, DamageType type, Holder holder) const override {
        // Drawn before the type is checked, so every call uses up one random number and logs it,
        // even for damage that cannot be blocked.
        const float drawn = Rng::Range(0.0f, 1.0f);
        LogInfo(LoggerTags::Status, QString("Blind sortedNumber: %1").arg(drawn));
        // The value is the chance to block: at 0.3 a draw of 0.2 blocks and one of 0.5 does not.
        // As the comparison is strict, a value of 0 never blocks.
        return std::ranges::count(blockableDamagesTypes, type) > 0 &&
               ValueWithCharges(SpecialStatus::Blind, StatusOwner::Enemy, holder) > drawn;
    }
};

struct EntrenchedStatusImplication : StatusActiveImplications {
    // The answer so far is ignored, so the shield is kept even if another rule has allowed the
    // reset.
    bool AllowShieldReset(bool) const override { return false; }
};

struct TauntStatusImplication : StatusActiveImplications {
    bool CanChangeCombatFocus(bool) const override { return false; }
};

// Brings the damage that the balloons announce up to date with the new status, opening again the balloon of an
// enemy who has already acted this round.
struct UpdateEnemyTellingIfAttackORBleedStatusActivationConsequences : StatusActivationConsequences {
    void StatusOnActivationConsequences() const override {
        for (const auto& enemy : Get<IEnemyManager>()->GetEnemiesList()) {
            const ActionType action = enemy->Enemy->NextAction().Intention->ActionClass;
            // Enemies that plan anything else are left alone, and their balloons stay as they are.
            if (action == ActionType::Attack || action == ActionType::Bleed) {
                enemy->UnlockTelling();
                enemy->UpdateTelling();
            }
        }
    }
};

}  // namespace

// These types are local to this source file too, so a new rule must be listed here to be
// registered.
REGISTER_ASSETS(PowerUpStatusImplications, WeakStatusImplications, FearStatusImplications, ArchonStatusImplications,
                BrittleStatusImplecations, RustStatusImplication, BlindStatusImplications, EntrenchedStatusImplication,
                TauntStatusImplication, UpdateEnemyTellingIfAttackORBleedStatusActivationConsequences);

}  // namespace vellmoor
