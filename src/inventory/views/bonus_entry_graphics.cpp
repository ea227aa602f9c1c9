/*
 * Fills the views that show an item's tier, the bonuses of its set and the token its upgrades
 * cost. The list view creates one entry view for each bonus and hands it the tier that unlocks it;
 * the entry then shows an emblem or a multiplier and compares the item's tier with its own for the
 * lock. Colours and names of tiers come from the equipment library.
 */
#include "inventory/views/bonus_entry_graphics.h"

#include "content/localization/i_localization.h"
#include "heroes/i_hero_content_service.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"

namespace vellmoor {
namespace {

const EquipmentLibrary& Library() {
    return *Get<IInventoryService>()->GetEquipmentLibrary();
}

QColor RarityColor(EquipmentTier tier) {
    const EquipmentRarity* rarity = Library().GetEquipmentRarityEntry(tier);
    // A tier without a rarity entry is shown in white.
    return rarity ? rarity->RarityColor : QColor(Qt::white);
}

}  // namespace

void BonusEntryGraphics::Setup(EquipmentTier tier, const Equipment& item, const BonusEntry& bonus) {
    SetupTier(tier, item);
    // An emblem takes precedence: a multiplier in the same bonus is not shown.
    if (bonus.emblem != EmblemType::None) {
        SetupEmblemEntry(bonus.emblem);
    } else {
        SetupMultiplierEntry(item, bonus);
    }
}

void BonusEntryGraphics::SetupTier(EquipmentTier tier, const Equipment& item) {
    tierColor_ = RarityColor(tier);
    // Setting the member from C++ sends no signal by itself, so QML bindings would keep the old
    // colour without this.
    Q_EMIT tierColorChanged();
    lockObject->setVisible(item.Tier < tier);
}

void BonusEntryGraphics::SetupEmblemEntry(EmblemType emblem) {
    const auto emblems = Get<IEquipmentEmblemService>();
    icon->SetSource(emblems->GetDefaultEmblemIcon(emblem));
    entryDescription->SetText(emblems->GetEmblemFullDescription(emblem));
    entryName->SetText(emblems->GetEmblemName(emblem));
}

// The share is printed as a float, so that 0.15 reads "15" and not the double's "15.0000002384186".
void BonusEntryGraphics::SetupMultiplierEntry(const Equipment& item, const BonusEntry& bonus) {
    // Without an entry for the attribute, the icon keeps the picture it had.
    if (const EquipmentAttributeEntry* attribute = Library().GetEquipmentAttributeEntry(item.Entry->AttributeType))
        icon->SetSource(attribute->GetIcon());
    entryDescription->SetText(Localize("popup_equipment_multiplier_entry", bonus.multiplier * 100.0F));
    entryName->SetKey("popup_equipment_multiplier_entry_name");
}

void BonusEntryListGraphics::Setup(const Equipment& item) {
    SetupTier(item);
    ClearList();
    const std::vector<BonusEntry> bonuses = item.Entry->Set->bonusList;
    for (std::size_t k = 0; k < bonuses.size(); ++k) {
        auto entry = entriesScroll->Add<BonusEntryGraphics>(entryTemplate);
        // The bonus at index 0 belongs to tier value 1, so value 0 has none. For an item of tier
        // value 2, the first two entries are open and the third is locked.
        entry->Setup(static_cast<EquipmentTier>(k + 1), item, bonuses[k]);
        entryGraphicsList_.push_back(std::move(entry));
    }
    entriesScroll->SetOffset(0);
}

void BonusEntryListGraphics::SetupTier(const Equipment& item) {
    tierColor_ = RarityColor(item.Tier);
    Q_EMIT tierColorChanged();
    if (const EquipmentRarity* rarity = Library().GetEquipmentRarityEntry(item.Tier))
        tierNameLabel->SetKey(rarity->RarityName);
}

void BonusEntryListGraphics::ClearList() {
    // The member is emptied before the first view is destroyed, so Entries() does not hand out a
    // view that is being torn down.
    for (const Ref<BonusEntryGraphics>& entry : std::exchange(entryGraphicsList_, {})) Destroy(entry.get());
}

void EquipTokenGraphics::Setup(const Equipment& item) {
    currentEquipTokenIcon->SetSource(
        Format(tokenIconPattern, EnumName(item.Entry->Owner).toLower(), EnumName(item.Entry->AttributeType).toLower()));
    // An item without an owner has no hero to look up, so the portrait is hidden and its source
    // left alone.
    const bool hasOwner = item.Entry->Owner != Character::None;
    characterIcon->setVisible(hasOwner);
    if (hasOwner)
        characterIcon->SetSource(Get<IHeroContentService>()->GetCharacterContent(item.Entry->Owner)->IconAvatar);
}

REGISTER_QML_TYPES(BonusEntryGraphics, BonusEntryListGraphics, EquipTokenGraphics);

}  // namespace vellmoor
