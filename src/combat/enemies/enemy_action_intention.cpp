/*
 * Works out what an enemy's balloon and tooltip say about its next action. The base Tell copies
 * the pictures and the action's plain number, and derived intentions call it first and then
 * overwrite what their kind of action changes. Tooltip methods look up a localized text and fill
 * in numbers, and the attack and unleash ones take theirs from Tell so that text and balloon
 * agree. Nothing is cached: each call reads the statuses as they stand, so the same action can
 * give another number later.
 */
#include "combat/enemies/enemy_action_intention.h"

#include "cards/card_enums.h"
#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics_data.h"
#include "content/localization/i_localization.h"
#include "content/localization/string_formatter.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

using namespace TellingStates;

// The key is localized first and the arguments then go into the resulting text, so the order in
// which a caller passes them is part of what the texts rely on.
template <class... Args>
QString Fill(const QString& key, const Args&... args) {
    return StringFormatter::TryFormat(Localize(key), args...);
}

// The number of the second half of a double action, such as the armor of "attack, then defend".
int SecondValue(const EnemyAction& action) {
    // Steps worth 6 and 4 give 4 here, while a single step or an empty action gives 0.
    return action.Behaviours.size() > 1 ? action.Behaviours[1].GetTellingValue() : 0;
}

// Finds the first step whose behaviour is a Step or derives from it. The pointer leads into the
// action's own behaviour, so it must not be kept longer than that. Null, with a log line, when
// there is none, and each caller needs a fallback for that.
template <class Step>
const Step* TryFindBehaviour(const EnemyAction& action) {
    for (const EnemyBehaviourDefinition& step : action.Behaviours) {
        if (const auto* found = dynamic_cast<const Step*>(step.Behaviour.get())) return found;
    }
    LogInfo(LoggerTags::Combat, QString("No %1 found on actions list").arg(Step::kRecordName));
    return nullptr;
}

// The number is the hit as the hero will take it.
struct EnemyAttackIntention : EnemyActionIntention {
    Telling Tell(const EnemyAction& action, Holder statuses) const override {
        const auto service = Get<IStatusService>();
        const int base = action.GetTellingValue();
        // The enemy's own statuses are applied first, and the hero's are then applied to that
        // result, not to the base number.
        const int modified = service->GetAttackStatConsideringStatus(statuses, StatusOwner::Enemy, base);
        Telling telling = EnemyActionIntention::Tell(action, statuses);
        // Set whatever the base Tell decided, even for a number of 0 or a hidden one, so Value is
        // never absent for an attack. A hit reduced below zero is shown as 0.
        telling.Value =
            std::max(0, service->GetDamageConsideringStatuses(Get<IStatusHolderGraphics>().get(), StatusOwner::Player,
                                                              modified, DamageType::HitDamage));
        // Each entry of that name in describes stands for one hit, so two entries give 2. A list
        // without it still counts as one hit.
        telling.Hits = std::max<int>(1, describes.count("AttackPlayerBehavior"));
        // Compares the number before the hero's statuses are applied: a change that comes from the
        // hero alone leaves the ordinary idle state.
        if (modified != base) telling.IdleAnimation = telling.UpdatedIdleAnimation = TellingBuffs;
        return telling;
    }

    QString GetActionTellingTooltipDescription(const EnemyAction& action, Holder statuses) const override {
        // Value can be dereferenced because this type's Tell always fills it in.
        return Fill(description, *Tell(action, statuses).Value, SecondValue(action));
    }
};

struct EnemyBleedAttackIntention : EnemyAttackIntention {
    QString GetActionTellingTooltipDescription(const EnemyAction& action, Holder statuses) const override {
        // The first step's raw Modifier is passed beside its telling value, since a behaviour may
        // override GetTellingValue and make the two differ. The action must have at least one
        // step, or at() throws.
        return Fill(description, *Tell(action, statuses).Value, action.Behaviours.at(0).Modifier,
                    action.GetTellingValue());
    }
};

struct EnemyDefenseIntention : EnemyActionIntention {
    Telling Tell(const EnemyAction& action, Holder statuses) const override {
        const int base = action.GetTellingValue();
        Telling telling = EnemyActionIntention::Tell(action, statuses);
        telling.Value = Get<IStatusService>()->GetDefenseConsideringStatuses(statuses, StatusOwner::Enemy, base,
                                                                             DefenseType::Regular);
        // Only the state after a change of statuses is altered; a balloon that has just opened
        // rests in the ordinary idle state even if the number is already modified.
        if (telling.Value != base) telling.UpdatedIdleAnimation = TellingBuffs;
        return telling;
    }
};

struct EnemyArmoredIntention : EnemyActionIntention {
    QString GetActionTellingTooltipDescription(const EnemyAction& action, Holder statuses) const override {
        // The armor is read from the step itself, wherever it stands in the action, while the
        // second number is that of the first step. Without such a step the base text is used,
        // filled with the first two steps' numbers.
        const auto* step = TryFindBehaviour<ActivateArmoredBehaviour>(action);
        return step ? Fill(description, step->ArmorAmount(), action.GetTellingValue())
                    : EnemyActionIntention::GetActionTellingTooltipDescription(action, statuses);
    }
};

struct EnemyThornsIntention : EnemyActionIntention {
    QString GetActionTellingTooltipDescription(const EnemyAction& action, Holder statuses) const override {
        const auto* step = TryFindBehaviour<ActivateThornsBehaviour>(action);
        // The order is damage first, then the action's number; the fallback passes the first two
        // steps' numbers instead.
        return step ? Fill(description, step->Damage(), action.GetTellingValue())
                    : EnemyActionIntention::GetActionTellingTooltipDescription(action, statuses);
    }
};

struct EnemyAddCardIntention : EnemyActionIntention {
    QString GetActionTellingTooltipDescription(const EnemyAction& action, Holder statuses) const override {
        const auto* step = TryFindBehaviour<AddCardBehaviour>(action);
        // This text takes three arguments: the number, the card's name and the pile's localized
        // name.
        return step ? Fill(description, action.GetTellingValue(), step->CardName(), GetLocalizedName(step->pile))
                    : EnemyActionIntention::GetActionTellingTooltipDescription(action, statuses);
    }
};

struct EnemyPoisonIntention : EnemyActionIntention {
    QString GetActionTellingTooltipDescription(const EnemyAction& action, Holder) const override {
        // The damage depends on the hero's TotalHP at this moment and not on the action, whose own
        // number is only the second argument.
        const int damage =
            Get<IStatsCalculatorService>()->GetPoisonDamage(Get<CombatPlayerCharacter>()->TotalHP, StatusOwner::Player);
        return Fill(description, damage, action.GetTellingValue());
    }
};

struct EnemyPowerUpOthersActionIntention : EnemyActionIntention {
    Telling Tell(const EnemyAction& action, Holder statuses) const override {
        Telling telling = EnemyActionIntention::Tell(action, statuses);
        telling.IsDoubleIcon = true;
        const auto* step = TryFindBehaviour<PowerUpOthersBehaviour>(action);
        // The base Tell has already put AlternativeImage here, and it stays when the step is
        // missing or names no icon.
        if (step && !step->monsterIcon.isEmpty()) telling.SecondImage = step->monsterIcon;
        return telling;
    }
};

// The number is what the charges gathered so far will do.
struct EnemyUnleashActionIntention : EnemyActionIntention {
    // The statuses that change attacks count only when actionGoal is Attack or Bleed; for other
    // goals a charge is worth the plain number. ActionClass plays no part in this.
    int PerCharge(const EnemyAction& action, Holder statuses) const {
        const int base = action.GetTellingValue();
        if (actionGoal != ActionType::Attack && actionGoal != ActionType::Bleed) return base;
        return Get<IStatusService>()->GetAttackConsideringStatuses(statuses, StatusOwner::Enemy, base);
    }

    // Reads the enemy's own charges of the status that belongs to cardType. The holder is
    // dereferenced, so it must not be null.
    int Charges(Holder statuses) const {
        return ChargesOf(*statuses, Get<IStatusService>()->GetChargeStatus(cardType));
    }

    Telling Tell(const EnemyAction& action, Holder statuses) const override {
        const int perCharge = PerCharge(action, statuses);
        Telling telling = EnemyActionIntention::Tell(action, statuses);
        // Three charges worth 5 each show 15. The product is made in 64 bits because two large
        // ints could overflow before SaturatedInt brings the result back to an int.
        telling.Value = SaturatedInt(qint64{perCharge} * Charges(statuses));
        // Compares the worth of one charge, not the total, so gathering more charges does not by
        // itself count as a buff.
        telling.IdleAnimation = perCharge == action.GetTellingValue() ? TellingUnleashIdle : TellingBuffs;
        telling.UpdatedIdleAnimation = telling.IdleAnimation;
        telling.OutAnimation = TellingUnleashOff;
        return telling;
    }

    QString GetActionTellingTooltipDescription(const EnemyAction& action, Holder statuses) const override {
        // The text gets five arguments in this order: sprite tag, charges, name of the effect,
        // worth of one charge and total.
        return Fill(description, QString("<sprite=%1>").arg(spriteCode), Charges(statuses),
                    Localize(unleashActionTypeLocalizationKey), PerCharge(action, statuses),
                    *Tell(action, statuses).Value);
    }

    QString GetSpecialActivationAnim() const override { return TellingUnleashIn; }

    int spriteCode = 0;
    QString unleashActionTypeLocalizationKey;
    CardType cardType = CardType::None;
    ActionType actionGoal = ActionType::Attack;
    // The only derived intention here with fields of its own, and so the only one that declares a
    // record.
    DERIVED_RECORD(EnemyUnleashActionIntention, EnemyActionIntention, spriteCode, unleashActionTypeLocalizationKey,
                   cardType, actionGoal)
};

REGISTER_ASSETS(EnemyActionIntention, EnemyAttackIntention, EnemyBleedAttackIntention, EnemyDefenseIntention,
                EnemyArmoredIntention, EnemyThornsIntention, EnemyAddCardIntention, EnemyPoisonIntention,
                EnemyPowerUpOthersActionIntention, EnemyUnleashActionIntention);

}  // namespace

Telling EnemyActionIntention::Tell(const EnemyAction& action, Holder) const {
    Telling telling;
    telling.MainImage = MainImage;
    telling.SecondaryImage = SecondaryImage;
    telling.SecondImage = AlternativeImage;
    // A number of 0 or less, an action without steps and hidesNumber all leave Value absent, so
    // code that dereferences it needs an override that always sets it.
    if (const int value = action.GetTellingValue(); value > 0 && !hidesNumber) telling.Value = value;
    return telling;
}

QString EnemyActionIntention::GetActionTellingTooltipTitle() const {
    return Localize(title);
}

QString EnemyActionIntention::GetActionTellingTooltipDescription(const EnemyAction& action, Holder) const {
    // These are the plain numbers, untouched by statuses, and hidesNumber is not consulted: it
    // hides the number in the balloon but not in the text.
    return Fill(description, action.GetTellingValue(), SecondValue(action));
}

}  // namespace vellmoor
