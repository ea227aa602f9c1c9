/*
 * Checks the status library, which holds one list of entries for the hero and one for enemies. The
 * rule walks both lists and sends each entry through CheckEntry, for its own fields, and
 * CheckBehaviours, for the steps that run at its moments. On the way it gathers the statuses and
 * icons it has met, to report duplicates and gaps. Two last passes look at both sides together:
 * whether a status is listed at all, and whether the values that the rules read from one side
 * agree.
 */
#include <set>

#include "combat/statuses/status_library.h"
#include "playtest/content_check.h"

namespace vellmoor {
namespace {

using enum SpecialStatus;
using Moment = TriggerExecutionMoment;

// What cards, enemies and emblems apply by name, and what the rules read.
const std::set kOnHero{Deflect,  Rust,  Powerup,     Thorns, Bleed,      Blind,   Poison,
                       Armored,  Weak,  Brittle,     Fear,   Entrenched, Enraged, SpecialLocked,
                       Balanced, Haste, PathOfMagic, Archon, Stickiness, Burning, Firewall};
// Both sets are minimums: a side may list more, and an extra entry is checked like the others, but
// none of these may be absent.
const std::set kOnEnemies{Taunt, Rust,       Powerup, Thorns,        Bleed,     Blind,       Poison,     Armored,
                          Weak,  WebArmored, Burning, ImminentBlast, RedCharge, GreenCharge, BlueCharge, CurseCharge};

// The caret ties each pattern to the start of the type name, so behaviours are sorted by prefix. A
// type that neither this pattern nor the next one matches may stand on both sides.
const QRegularExpression kHeroBehaviours("^(Player|Firewall|GainMana|GiveActionPoints|IncreaseSpecialCounter)");
const QRegularExpression kEnemyBehaviours("^(Enemy|CauseBurn|ImminentBlast|IncreaseCharge)");
const QRegularExpression kNeedAnAttacker("^(PlayerCounterAttack|Firewall)");
// A behaviour that ends its status under another prefix has to be added here, or CheckBehaviours
// reports that nothing makes the status wear off.
const QRegularExpression kEndTheStatus("^(Consume|CauseBurn|ImminentBlast)");

QString AddressOf(const StatusLibraryEntry& entry) {
    return QString("%1/%2").arg(StatusLibrary::kArchive, entry.AssetName());
}

// One step that ends the status is enough, so the loop only collects that answer, and it is judged
// after the last step.
void CheckBehaviours(Content& content, const StatusLibraryEntry& entry, StatusOwner side) {
    const QString where = AddressOf(entry) + ".StatusBehaviours";
    // The hero's Burning is only there for its number.
    bool ends = entry.Classification == StatusClassification::Indefinite ||
                (entry.Status == Burning && side == StatusOwner::Player);
    for (const auto& [moment, behaviour] : entry.StatusBehaviours) {
        content.Require(behaviour != nullptr, where, "has a moment without a statusBehaviour");
        // The finding is already recorded, and the rest of the loop needs the behaviour's type
        // name.
        if (!behaviour) continue;
        const QString type = behaviour->TypeName();
        ends |= type.contains(kEndTheStatus);
        // Each side is tested against the other side's pattern, so the hero's entries are searched
        // for enemy behaviours and the enemies' for hero ones.
        content.Require(!type.contains(side == StatusOwner::Player ? kEnemyBehaviours : kHeroBehaviours), where,
                        type + " belongs to the other side");
        // A type beginning with Firewall matches both the hero pattern and the one that needs an
        // attacker, so it fits only a hero's entry, and there only at one of these two moments.
        const bool namesAttacker =
            moment == Moment::OnPlayerHitBeforeSignificantDamage || moment == Moment::OnPlayerHitAfterSignificantDamage;
        content.Require(namesAttacker || !type.contains(kNeedAnAttacker), where,
                        type + " needs a moment that names the attacker");
    }
    content.Require(ends, where, "nothing makes it wear off");
}

void CheckEntry(Content& content, const StatusLibraryEntry& entry) {
    // The field name is appended to the entry's address, so that a finding points at the very
    // field to edit.
    const auto require = [&](bool holds, const char* field, const QString& problem) {
        content.Require(holds, AddressOf(entry) + '.' + field, problem);
    };
    const SpecialStatus status = entry.Status;
    const auto priority = entry.Implications().StatusPriority;
    content.RequireText(entry.titleKey, AddressOf(entry) + ".titleKey");
    content.RequireText(entry.descriptionKey, AddressOf(entry) + ".descriptionKey");
    require(!entry.defaultIcon.isEmpty(), "defaultIcon", "is missing");

    // Only the pair is refused: additive stacking passes while CanStackCharges is off, and
    // stacking charges passes with another method.
    if (status == Burning || status == ImminentBlast) {
        require(entry.StackMethod != StatusStackMethod::Additive || !entry.CanStackCharges, "StackMethod",
                "would add the charges that the request already includes");
    }
    // This goes by the order of the enum: RedCharge and every status declared after it count as
    // charges, so a status appended at the end falls under the same demand.
    if (status >= RedCharge) require(entry.IsInfinite && entry.IsChargeStatus, "IsInfinite", "a charge starts at 0");
    if (status == WebArmored) {
        require(entry.EffectValueMethod == StatusEffectValueMethod::EffectValue, "EffectValueMethod",
                "would count the charges twice");
    }
    if (status == Bleed) require(entry.CanStackEffectValue, "CanStackEffectValue", "a later wound has to count");
    if (status == Fear) {
        require(priority == StatusImplicationsPriority::OverridesAnything, "StatusActiveImplications",
                "has to override anything");
    }
    if (status == Brittle || status == Archon) {
        require(priority != StatusImplicationsPriority::OverridesAttack, "StatusActiveImplications",
                "OverridesAttack never affects armor");
    }
    if (status == Rust) require(entry.EffectValue > 1, "EffectValue", "is a multiplier, and has to be above 1");
    if (status == Poison || status == Bleed) {
        require(std::ranges::any_of(entry.StatusBehaviours,
                                    [](const StatusBehaviourEntry& step) {
                                        // Empty steps are still in the list here. CheckBehaviours
                                        // reports them, so this search only steps over them.
                                        return step.statusBehaviour &&
                                               step.statusBehaviour->TypeName().startsWith("Tick");
                                    }),
                "StatusBehaviours", "never deals its damage");
    }
    if (std::set{Archon, Powerup, Weak, Blind, Rust}.contains(status)) {
        // Rust holds a multiplier and the others a plain fraction. The comparison counts as 1 for
        // Rust and 0 otherwise, so Rust at 1.25 and Weak at 0.25 both give 25%. Rounding is needed
        // because a product such as 100 * (1.15 - 1) can land just beside 15.
        const QString percent = QString::number(qRound(100 * (entry.EffectValue - (status == Rust)))) + '%';
        for (auto& [language, texts] : content.texts) {
            // A language without this key is passed over. Testing for the key first also keeps the
            // square brackets from adding an empty text to the table.
            require(!texts.contains(entry.descriptionKey) || texts[entry.descriptionKey].contains(percent),
                    "EffectValue", QString("the description in \"%1\" does not say %2").arg(language, percent));
        }
    }
}

}  // namespace

CONTENT_CHECK("statuses") {
    const QString address = QString("%1/%2").arg(StatusLibrary::kArchive, StatusLibrary::kName);
    const auto library = Archives::Load<StatusLibrary>(address);
    // Kept across both sides, unlike the set of seen statuses: a status may use one icon on both
    // sides, but no other status may share it.
    std::map<QString, SpecialStatus> icons;
    for (const StatusOwner side : EnumValues<StatusOwner>()) {
        const bool isHero = side == StatusOwner::Player;
        const QString list = address + (isHero ? ".playerLibrary" : ".enemyLibrary");
        std::set<SpecialStatus> seen;
        for (const auto& entry : library->GetStatusLibrary(side)) {
            content.Require(seen.insert(entry->Status).second, list, "has two of " + EnumName(entry->Status));
            // emplace leaves a known icon with the status that claimed it first and returns that
            // entry, so a later status is compared with the first owner.
            content.Require(icons.emplace(entry->defaultIcon, entry->Status).first->second == entry->Status,
                            AddressOf(*entry) + ".defaultIcon", "is another status's icon");
            CheckEntry(content, *entry);
            CheckBehaviours(content, *entry, side);
        }
        for (const SpecialStatus status : isHero ? kOnHero : kOnEnemies) {
            content.Require(seen.contains(status), list, "lacks " + EnumName(status));
        }
    }
    // A status that neither side lists has no text to show, wherever it is applied.
    for (const SpecialStatus status : EnumValues<SpecialStatus>()) {
        // One side is enough here. Which side needs which status is settled by the two sets above.
        content.Require(status == None || library->GetStatusLibraryEntry(StatusOwner::Player, status) ||
                            library->GetStatusLibraryEntry(StatusOwner::Enemy, status),
                        address, "has no entry for " + EnumName(status) + " on either side");
    }
    // The rules read these from one side, whoever carries them.
    for (const SpecialStatus status : {Powerup, Weak, Blind, Rust, Burning}) {
        const auto hero = library->GetStatusLibraryEntry(StatusOwner::Player, status);
        const auto enemy = library->GetStatusLibraryEntry(StatusOwner::Enemy, status);
        // Both sets above demand all five of these, so a missing one has already been reported and
        // there is nothing to compare.
        if (!hero || !enemy) continue;
        content.Require(hero->EffectValue == enemy->EffectValue, AddressOf(*enemy) + ".EffectValue",
                        "differs from the hero's");
    }
}

}  // namespace vellmoor
