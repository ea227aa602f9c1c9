/*
 * Checks emblems and equipment in two passes. The first asks for a complete entry for each emblem
 * type, a set that grants it, and a behaviour whose moment suits it and does not set it off again;
 * the second asks that items, sets, catalogue rows and pools agree. Flatten lists a behaviour with
 * all that it runs, so that Uses can find a class by name at any depth. Each pass fills its
 * lookups before it asks them: the granted types before the libraries, the flattened emblems
 * before the items, and the catalogue before rows and pools.
 */
#include <set>

#include "economy/gacha/equipment_gacha_entry.h"
#include "inventory/emblems/compound_behaviours.h"
#include "inventory/emblems/emblem_library.h"
#include "inventory/emblems/status_emblem_behaviours.h"
#include "inventory/equipment_library.h"
#include "playtest/content_check.h"

namespace vellmoor {
namespace {

using enum TriggerExecutionMoment;
using Behaviours = std::vector<const EmblemBehaviour*>;

// The behaviour itself, then all that it runs. A missing one is null.
Behaviours Flatten(const EmblemBehaviour* behaviour) {
    // A null behaviour is listed as null and ends there, since the casts below then give null too.
    // CheckBehaviour relies on this to find a missing inner behaviour.
    Behaviours all{behaviour};
    const auto add = [&](const auto& inner) { std::ranges::copy(Flatten(inner.get()), std::back_inserter(all)); };
    if (const auto* gated = dynamic_cast<const GatedEmblemBehaviour*>(behaviour)) add(gated->behaviourToCall);
    if (const auto* every = dynamic_cast<const DoActionEveryXCardsPlayedEmblemBehaviour*>(behaviour)) {
        add(every->behaviourToCall);
    }
    if (const auto* list = dynamic_cast<const DoMultipleActionsEmblemBehaviour*>(behaviour)) {
        for (const auto& entry : list->behaviourToCallList) add(entry.behaviourToCall);
    }
    return all;
}

// Whether the name of one of their classes begins with one of the alternatives.
bool Uses(const Behaviours& behaviours, const QString& alternatives) {
    // The brackets tie the start of the name to each alternative: "Apply|Swift" finds names that
    // begin with either, but not a name with "Swift" in its middle.
    const QRegularExpression names("^(" + alternatives + ')');
    return std::ranges::any_of(behaviours, [&](const auto* each) { return each && each->TypeName().contains(names); });
}

// Builds the moment's name from the colour's: Red gives "OnRedCardPlayed". A colour without a
// moment of its own falls back to the play of any card.
TriggerExecutionMoment MomentOf(CardType colour) {
    return ParseEnum<TriggerExecutionMoment>("On" + EnumName(colour) + "CardPlayed").value_or(OnCardPlay);
}

void CheckMoment(Content& content, const QString& where, const EmblemBehaviour& root, const Behaviours& all) {
    // The moment of the outermost behaviour is the one that counts; those of the behaviours it
    // runs are not looked at.
    const TriggerExecutionMoment moment = root.WhenToHappen;
    // Keys are beginnings of class names, and a behaviour found at any depth binds the root to the
    // moment given here. A new class whose name begins with one of them falls under the same rule.
    const std::map<QString, TriggerExecutionMoment> homes{
        {"Greed", MonetaryGainDuringRun},     {"Undead", OnDeath},
        {"Aggressive", OnBlueCardPlayed},     {"Protected", OnRedCardPlayed},
        {"Resourceful", OnGreenCardPlayed},   {"Exiled", OnCardExile},
        {"AddCard", StartOfRunExceptContinue}};
    for (const auto& [name, home] : homes) {
        content.Require(!Uses(all, name) || moment == home, where, "WhenToHappen has to be " + EnumName(home));
    }
    if (const auto* every = dynamic_cast<const DoActionEveryXCardsPlayedEmblemBehaviour*>(&root)) {
        // A counter of cards of one colour has to wake on that colour: with another moment it
        // would not be called for the cards it is to count.
        content.Require(moment == MomentOf(every->cardTypeToCheck), where,
                        "WhenToHappen does not suit cardTypeToCheck");
    }
    content.Require(!Uses(all, "Undead") || root.ActivationType == EmblemActivationType::Adventure, where,
                    "ActivationType of a revive has to be Adventure");
    content.Require(!Uses(all, "Heal") || moment != OnHealAppliedOnPlayerInCombat, where, "its heal triggers itself");

    // Only a gate at the root excuses a behaviour from the rule below, because it answers one
    // status and not all of them.
    const auto* gate = dynamic_cast<const DoActionIfStatusAppliedEmblemBehaviour*>(&root);
    const bool answersStatuses = moment == OnStatusAppliedOnPlayer || moment == OnStatusAppliedOnEnemy ||
                                 moment == OnBuffAppliedOnPlayer || moment == OnDebuffAppliedOnPlayer;
    // Found by the beginnings of class names, so a new behaviour that gives a status under another
    // name has to be added here.
    const bool givesStatus =
        Uses(all, "Apply|ActivateHaste|Swift|Brawler|Flash|FuriousStatus|Ironclad|Thorns|Venomous");
    // Without a gate, giving a status in answer to a status could go round in a circle, whichever
    // status it is.
    content.Require(gate || !answersStatuses || !givesStatus, where, "its status triggers itself");
    for (const EmblemBehaviour* each : all) {
        const auto* apply = dynamic_cast<const ApplyStatusEmblemBehaviour*>(each);
        // With a gate, only the gate's own status is barred: a gate on Haste may run a behaviour
        // that applies Thorns, but not one that applies Haste.
        content.Require(!gate || !apply || apply->statusToApply != gate->statusToCheck, where,
                        "statusToApply triggers itself");
    }
}

void CheckBehaviour(Content& content, const QString& where, const EmblemBehaviour& root) {
    const std::vector<int>& values = root.BonusBreakdownByLevel;
    // The size is tested first, as the smallest value of an empty list is undefined. Zero fails
    // like a negative value.
    content.Require(values.size() == EquipmentConstants::MaxEmblemLevel && std::ranges::min(values) > 0, where,
                    "BonusBreakdownByLevel needs three positive values");
    const Behaviours all = Flatten(&root);
    for (const EmblemBehaviour* each : all) {
        // The root is excused from taking a value. A missing inner behaviour fails here: its cast
        // gives null and Uses passes over it.
        content.Require(each == &root || dynamic_cast<const ValueEmblemBehaviour*>(each) || Uses({each}, "GainMana"),
                        where, "behaviourToCall is missing, or cannot be run with a value");
        if (const auto* random = dynamic_cast<const ApplyRandomStatusEmblemBehaviour*>(each)) {
            // The largest value sets the length needed: values of 1, 2 and 3 need at least three
            // statuses to choose from.
            content.Require(std::ssize(random->possibleStatusList) >= std::ranges::max(values), where,
                            "possibleStatusList is too short");
            // Equal bounds are allowed and give a fixed number of charges.
            content.Require(random->minStatusCharges > 0 && random->minStatusCharges <= random->maxStatusCharges, where,
                            "minStatusCharges and maxStatusCharges give no charges");
        }
    }
    CheckMoment(content, where, root, all);
}

}  // namespace

CONTENT_CHECK("emblems") {
    // Gathered from all sets before any library is looked at, so that an emblem no set grants can
    // be told below.
    std::set<EmblemType> granted;
    for (const auto& [address, set] : content.All<SetEntry>()) {
        for (const EmblemType type : set->GetAllEmblems()) granted.insert(type);
    }
    for (const auto& [address, library] : content.All<EmblemLibrary>()) {
        for (const QString& key : {library->copperTierTextKey, library->silverTierTextKey, library->goldTierTextKey}) {
            content.RequireText(key, address);
        }
        // Starts from the enum and not from the library's entries, so a type that the library
        // lacks is found too.
        for (const EmblemType type : EnumValues<EmblemType>()) {
            if (type == EmblemType::None) continue;
            const QString where = address + ", " + EnumName(type);
            const auto entry = library->GetEntry(type);
            const bool isComplete = entry && entry->behaviour && entry->content;
            content.Require(isComplete, where, "needs an entry with behaviour and content");
            content.Require(granted.contains(type), where, "no set grants it");
            // The code below dereferences the entry's behaviour and content, so an incomplete
            // entry must not get there.
            if (!isComplete) continue;

            const EmblemContent& texts = *entry->content;
            for (const QString& key : {texts.EmblemName, texts.EmblemDescription, texts.EmblemTooltipDescription}) {
                content.RequireText(key, where);
            }
            // Level 0 is included, so there has to be one picture more than there are levels.
            for (int level = 0; level <= EquipmentConstants::MaxEmblemLevel; ++level) {
                content.RequirePicture(texts.IconSet.GetIconByLevel(level), where);
            }
            CheckBehaviour(content, where, *entry->behaviour);
            // Only the outermost behaviour is asked, not those inside it: a Greed behaviour in a
            // wrapper does not satisfy this.
            content.Require(type != EmblemType::Greed || Uses({entry->behaviour.get()}, "Greed"), where,
                            "the reward popups show its value as coins");
        }
    }
}

CONTENT_CHECK("equipment") {
    std::map<EmblemType, Behaviours> emblems;
    for (const auto& [address, entry] : content.All<EmblemLibraryEntry>()) {
        // Kept flat so that the items can ask about behaviours at any depth. If two entries share
        // a type, the later one replaces the earlier.
        emblems[entry->emblemType] = Flatten(entry->behaviour.get());
    }
    for (const auto& [address, set] : content.All<SetEntry>()) {
        // The tier's number is used as a length, so Heroic's value says how many entries are
        // needed at least.
        content.Require(std::ssize(set->bonusList) >= static_cast<int>(EquipmentTier::Heroic), address,
                        "bonusList needs an entry for each tier from Normal on");
        content.Require(set->GetAllEmblems().size() <= 3, address, "bonusList has more than three emblems");
        content.Require(address.startsWith("equipment/sets/" + EnumName(set->Type).toLower() + '/'), address,
                        "Type does not match the archive");
    }

    std::map<EquipmentEnum, Ref<EquipmentEntry>> catalogue;
    for (const auto& [address, item] : content.All<EquipmentEntry>()) {
        // The first item with an Id stays in the catalogue; a second one is faulted and does not
        // replace it.
        content.Require(catalogue.emplace(item->Id, item).second, address, "Id is given twice");
        for (const char* text : {"name", "description"}) {
            content.RequireText(QString("equipment_%1_%2").arg(static_cast<int>(item->Id)).arg(text), address);
        }
        content.Require(item->Owner != Character::None || item->Has(EquipmentFlags::Tokenless), address,
                        "Flags of an item without an owner need Tokenless");
        content.Require(!!item->Set, address, "has no Set");
        if (!item->Set) continue;
        // Tested both ways: the flag without the set fails, and so does the set without the flag.
        content.Require(item->Has(EquipmentFlags::Chaotic) == (item->Set->Type == EquipmentSet::Chaotic), address,
                        "the flag Chaotic and the set Chaotic go together");
        for (const EmblemType type : item->Set->GetAllEmblems()) {
            // An item without an owner fails as well, since any hero but the witch is refused. An
            // emblem without an entry gives an empty list here and passes; the check of emblems
            // reports it.
            content.Require(item->Owner == Character::Witch || !Uses(emblems[type], "GainMana|Manalicious"), address,
                            EnumName(type) + " needs the witch's mana");
            content.Require(item->Owner == Character::Swordsman || !Uses(emblems[type], "Furious|AddSpecialPower"),
                            address, EnumName(type) + " needs the swordsman's combo");
        }
    }
    for (const EquipmentEnum id : EnumValues<EquipmentEnum>()) {
        content.Require(catalogue.contains(id), "equipment/sets", EnumName(id) + " is missing");
    }

    // The catalogue's rows are written from the entries, and must say what they say.
    for (const auto& [place, library] : content.All<EquipmentLibrary>()) {
        // Begun anew for each library, so each has to list the whole catalogue by itself.
        std::set<EquipmentEnum> listed;
        for (const EquipmentLibraryEntry& row : library->LibraryEntries) {
            const QString where = place + ", " + EnumName(row.EquipmentEntry);
            content.Require(listed.insert(row.EquipmentEntry).second, where, "stands twice in LibraryEntries");
            content.Require(row.Id == static_cast<int>(row.EquipmentEntry), where, "Id is not its EquipmentEntry");
            const auto found = catalogue.find(row.EquipmentEntry);
            content.Require(found != catalogue.end(), where, "has no entry");
            if (found == catalogue.end()) continue;
            const Ref<EquipmentEntry>& item = found->second;
            // An item without a set is expected among the Rookie rows, so that its row can still
            // be compared.
            const EquipmentSet set = item->Set ? item->Set->Type : EquipmentSet::Rookie;
            content.Require(row.bundlePath == "equipment/sets/" + EnumName(set).toLower() &&
                                content.assets.contains(row.bundlePath + '/' + row.fileName),
                            where, "bundlePath and fileName do not name its entry");
            content.Require(row.Set == set && row.SetName == EnumName(set) && row.Owner == item->Owner &&
                                row.EquipmentFlags == item->Flags,
                            where, "Set, SetName, Owner or EquipmentFlags differ from its entry");
        }
        // The other direction: the rows above were looked up in the catalogue, and here each
        // catalogue item is looked up among the rows.
        for (const auto& [id, item] : catalogue)
            content.Require(listed.contains(id), place, "LibraryEntries lacks " + EnumName(id));
        for (const EquipmentAttributeEntry& attribute : library->EquipmentAttributeLibrary) {
            for (const QString& picture :
                 {attribute.IconSpriteName, attribute.FrameIconSpriteName, attribute.MergeIconSpriteName}) {
                content.RequirePicture(attribute.bundlePath + '/' + picture, place + ", " + EnumName(attribute.Type));
            }
        }
    }

    for (const auto& [address, pool] : content.All<EquipmentPool>()) {
        std::set<Character> owners;
        for (const EquipmentEnum id : pool->Items) {
            // An unknown Id adds an empty item to the catalogue, which the next line skips. That
            // does no harm here because the loops that go through the catalogue are done.
            const auto item = catalogue[id];
            // Special items are left out before owners are noted, so they cannot make up for a
            // hero who has nothing else.
            if (!item || item->Has(EquipmentFlags::Special)) continue;
            owners.insert(item->Owner);
            content.Require(item->Has(EquipmentFlags::Average), address,
                            EnumName(id) + " is neither Average nor Special");
        }
        // Both heroes or neither: a pool of items without an owner passes, one with items for the
        // witch alone fails.
        content.Require(owners.contains(Character::Swordsman) == owners.contains(Character::Witch), address,
                        "Items need something for each hero");
    }
}

}  // namespace vellmoor
