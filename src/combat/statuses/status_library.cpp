/*
 * Looks statuses up by side and works out the texts shown for them. StatusLibrary holds one list
 * for the hero and one for the enemies; an entry found there supplies title, description,
 * implications and the behaviours to run at a given moment. The subclasses override
 * GetStatusDescription to feed numbers or an icon into the localized text. The macro at the end
 * registers the library together with the entry types.
 */
#include "combat/statuses/status_library.h"

#include "cards/card_enums.h"
#include "combat/hero/combat_player_character.h"
#include "combat/statuses/status_graphics.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

// The default does nothing but wait one frame.
Routine StatusBehaviour::Execute(StatusGraphics*, SpecialStatus, StatusEntity, Ref<View>) const {
    co_await NextFrame();
}

QString StatusLibraryEntry::GetStatusTitle() const {
    return Localize(titleKey);
}

QString StatusLibraryEntry::GetStatusDescription(const StatusGraphicsData&) const {
    return Localize(descriptionKey);
}

const StatusActiveImplications& StatusLibraryEntry::Implications() const {
    // The type needs its namespace because inside the class the plain name finds the member. Being
    // static, the fallback outlives the call, so a reference to it may be returned.
    static const vellmoor::StatusActiveImplications none;
    return StatusActiveImplications ? *StatusActiveImplications : none;
}

Routine StatusLibraryEntry::ExecuteRelevantBehaviours(TriggerExecutionMoment moment, StatusGraphics* statusGraphics,
                                                      StatusEntity entity, Ref<View> target) const {
    for (const StatusBehaviourEntry& entry : StatusBehaviours) {
        // Validity is tested again before each behaviour, since one awaited earlier may have ended
        // the character. The loop reads StatusBehaviours across suspensions, so the entry has to
        // stay alive until the routine is done.
        if (entry.Trigger != moment || !entity.IsValid()) continue;
        co_await entry.statusBehaviour->Execute(statusGraphics, Status, entity, target);
    }
}

const std::vector<Ref<StatusLibraryEntry>>& StatusLibrary::GetStatusLibrary(StatusOwner owner) const {
    // A side that is neither would otherwise be read as the enemies'.
    if (owner != StatusOwner::Player && owner != StatusOwner::Enemy) throw Error("Argument out of range: statusOwner");
    return owner == StatusOwner::Player ? playerLibrary : enemyLibrary;
}

Ref<const StatusLibraryEntry> StatusLibrary::GetStatusLibraryEntry(
    StatusOwner statusOwner, SpecialStatus status, std::optional<StatusImplicationsPriority> priority) const {
    for (const auto& entry : GetStatusLibrary(statusOwner)) {
        if (entry->Status != status) continue;
        const auto& implications = entry->StatusActiveImplications;
        // An entry without implications passes for any priority. If a status has two entries,
        // first NoPriority and then OverridesAttack, asking for OverridesAttack returns the
        // second, while asking without a priority returns the first.
        if (!priority || !implications || implications->StatusPriority == priority) return entry;
    }
    return nullptr;
}

void ThrowMissingStatusEntry(SpecialStatus status, StatusOwner owner) {
    throw Error(QString("The status library has no %1 for the side %2").arg(EnumName(status), EnumName(owner)));
}

namespace {

struct DescriptionOneParameterUsingChargesStatusLibraryEntry : StatusLibraryEntry {
    QString GetStatusDescription(const StatusGraphicsData& data) const override {
        return Localize(descriptionKey, data.Charges());
    }
};

struct DescriptionOneParameterUsingModifierStatusLibraryEntry : StatusLibraryEntry {
    QString GetStatusDescription(const StatusGraphicsData& data) const override {
        return Localize(descriptionKey, data.EffectValue());
    }
};

struct DescriptionTwoParametersModifierChargesStatusLibraryEntry : StatusLibraryEntry {
    QString GetStatusDescription(const StatusGraphicsData& data) const override {
        // The effect value comes first and the charges second, so the localized text must use its
        // parameters in that order.
        return Localize(descriptionKey, data.EffectValue(), data.Charges());
    }
};

// On the hero the effect value counts armor tokens.
struct ArmoredStatusLibraryEntry : StatusLibraryEntry {
    QString GetStatusDescription(const StatusGraphicsData& data) const override {
        // Multiplied in 64 bits and then narrowed by SaturatedInt. With a Defense of 4 and an
        // effect value of 3 the hero's text shows 12, an enemy's 3.
        const qint64 perPoint = data.Owner == StatusOwner::Player ? Get<CombatPlayerCharacter>()->Defense : 1;
        return Localize(descriptionKey, SaturatedInt(perPoint * data.EffectValue()));
    }
};

// On the hero the effect value is a percentage of the attack.
struct ThornsStatusLibraryEntry : StatusLibraryEntry {
    QString GetStatusDescription(const StatusGraphicsData& data) const override {
        if (data.Owner == StatusOwner::Enemy) return Localize(descriptionKey, data.EffectValue());
        const int attack = Get<CombatPlayerCharacter>()->Attack;
        // Dividing by 100.0 keeps the fraction: an effect value of 25 and an attack of 30 give 7.5
        // before SaturatedCeil makes it an int.
        return Localize(descriptionKey, SaturatedCeil(data.EffectValue() / 100.0 * attack));
    }
};

struct BurningStatusLibraryEntry : StatusLibraryEntry {
    QString GetStatusDescription(const StatusGraphicsData& data) const override {
        const auto stats = Get<IStatsCalculatorService>();
        const int attack = Get<CombatPlayerCharacter>()->GetAttackAfterConsideringStatusesEffects();
        // The first number is for an attack of 100 and one charge, the second for the hero's
        // current attack and the charges held.
        return Localize(descriptionKey, stats->GetBurningDamage(100, 1, data.Owner),
                        stats->GetBurningDamage(attack, data.Charges(), StatusOwner::Player));
    }
};

struct ChargeStatusLibraryEntry : StatusLibraryEntry {
    CardType cardType = CardType::None;
    // This subclass adds a field, so it needs a record of its own for cardType.
    DERIVED_RECORD(ChargeStatusLibraryEntry, StatusLibraryEntry, cardType)

    QString GetStatusDescription(const StatusGraphicsData&) const override {
        return Localize(descriptionKey, GetTextIcon());
    }

    QString GetTextIcon() const {
        switch (cardType) {
            case CardType::Red:
                return "<sprite=7>";
            case CardType::Blue:
                return "<sprite=8>";
            case CardType::Green:
                return "<sprite=9>";
            case CardType::Curse:
                return "<sprite=10>";
            default:
                // CardType::None, the field's default, ends up here, so an entry with no cardType
                // set throws when its description is asked for.
                throw Error(QString("CardType%1 dont have a sprite icon").arg(EnumName(cardType)));
        }
    }
};

}  // namespace

REGISTER_ASSETS(StatusLibrary, StatusLibraryEntry, DescriptionOneParameterUsingChargesStatusLibraryEntry,
                DescriptionOneParameterUsingModifierStatusLibraryEntry,
                DescriptionTwoParametersModifierChargesStatusLibraryEntry, ArmoredStatusLibraryEntry,
                ThornsStatusLibraryEntry, BurningStatusLibraryEntry, ChargeStatusLibraryEntry);

}  // namespace vellmoor
