/*
 * Hands chests of equipment to players whose install is old enough, one after another. The number
 * already given is stored in the preferences and doubles as the index of the next chest, so the
 * order of the list must stay the same between sessions. How many are due depends on whether the
 * witch is unlocked, a flag that is refreshed before it is used for counting or for building the
 * list. Each chest is chosen by the highest world its hero has reached.
 */
#include "hub/item_giveaway.h"

#include "content/archives/bundle_resources.h"
#include "core/game_services.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/rewards/popup_chest_graphics.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "inventory/inventory_tables.h"
#include "inventory/item_giveaway_config.h"
#include "platform/async/time.h"
#include "platform/services/preferences.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// The day the install was made, or now for an install that never stored one.
QDate ActualCreationDate() {
    const QString stored = Preferences::GetString(ItemGiveaway::CreationDateKey);
    // An install without a stored day counts as made today, which is past the cut-off day as long
    // as the device's clock is right, so it gets no gift.
    if (stored.isEmpty()) return Time::LocalNow().date();
    const QDate day = QDate::fromString(stored, "yyyyMMdd");
    if (!day.isValid()) throw Error("The install's creation day \"" + stored + "\" is not a day written yyyyMMdd");
    return day;
}

}  // namespace

Task<Ref<ItemGiveaway>> ItemGiveaway::Create() {
    const auto giveaway = std::make_shared<ItemGiveaway>();
    co_await giveaway->UpdateIsMaelisUnlockedCache();
    co_return giveaway;
}

int ItemGiveaway::AlreadyGivenAmount() const {
    return Preferences::GetInt(AlreadyGivenAmountKey);
}

Task<bool> ItemGiveaway::AreThereItemsToGive() {
    // The total depends on this flag. A player who got 3 chests before unlocking the witch has 3 -
    // 3 = 0 left, and 6 - 3 = 3 once the flag is refreshed.
    co_await UpdateIsMaelisUnlockedCache();
    co_return ActualCreationDate() <= TargetCreationDate() && RemainingItemsToGiveAmount() > 0;
}

// The item is in the save before it is counted, and counted before its chest is shown: a quit during the popup
// neither loses it nor gives it again, and a grant that fails is tried again next time.
Task<> ItemGiveaway::GiveItems() {
    co_await UpdateIsMaelisUnlockedCache();
    const std::vector<ChestPopupRewardData> chests = co_await GetChestsToGive();
    // Both bounds are held within the list, so a stored count that is negative or too high cannot
    // index outside it. With 4 given, 6 due and 6 chests, indexes 4 and 5 are handed out; with
    // only 3 chests both bounds become 3 and the loop does not run.
    const int first = std::clamp(AlreadyGivenAmount(), 0, static_cast<int>(chests.size()));
    const int last = std::clamp(TotalItemsToGiveAmount(), first, static_cast<int>(chests.size()));

    const TouchBlockedScope blocked("ItemGiveaway");
    for (int index = first; index < last; ++index) {
        co_await EndOfFrame();
        // Shared with the popup's callback, so the flag stays valid for as long as either side
        // still needs it. Each chest has its own.
        const auto isClosed = std::make_shared<bool>(false);
        co_await GiveEquipment(chests[index]);
        Preferences::SetInt(AlreadyGivenAmountKey, AlreadyGivenAmount() + 1);
        Preferences::Save();
        co_await PopupChestGraphics::Open(chests[index], [isClosed] { *isClosed = true; });
        co_await Until([isClosed] { return *isClosed; });
    }
}

Task<std::vector<ChestPopupRewardData>> ItemGiveaway::GetChestsToGive() {
    // Built once per object, from the unlock flag as it stands at the first call, so the flag has
    // to be refreshed before that, as GiveItems does.
    if (chestsToGive_) co_return *chestsToGive_;
    const auto config =
        co_await BundleResources::LoadAssetAsync<ItemGiveawayConfig>("item-giveaway", "ItemGiveawayConfig");
    if (!config) throw Error("The archive item-giveaway has no ItemGiveawayConfig");
    // The swordsman's chests must come first. If the witch's were put in front, a count of 3
    // reached before she was unlocked would skip her chests and give the swordsman's a second
    // time.
    std::vector<ChestPopupRewardData> chests = co_await GetChestsPoolForCharacter(config, Character::Swordsman);
    if (isMaelisUnlocked_)
        std::ranges::move(co_await GetChestsPoolForCharacter(config, Character::Witch), std::back_inserter(chests));
    chestsToGive_ = chests;
    co_return chests;
}

Task<std::vector<ChestPopupRewardData>> ItemGiveaway::GetChestsPoolForCharacter(Ref<const ItemGiveawayConfig> config,
                                                                                Character character) {
    std::vector<ChestPopupRewardData> chests;
    for (const ItemGiveawayEntry& entry : co_await GetGiveawayEntryPoolForCharacter(config, character)) {
        // The tier is the entry's rarity less one, so a rarity with the value 3 gives tier 2,
        // which GiveEquipment casts to an EquipmentTier. The box is Rare whatever the item's own
        // rarity.
        chests.push_back({.Equipment = entry.ItemToGive,
                          .GachaBoxRarity = GachaBoxRarity::Rare,
                          .ChestSource = AnalyticsSourceType::VeteransCompensation,
                          .EquipTier = static_cast<int>(entry.Rarity) - 1});
    }
    co_return chests;
}

Task<std::vector<ItemGiveawayEntry>> ItemGiveaway::GetGiveawayEntryPoolForCharacter(
    Ref<const ItemGiveawayConfig> config, Character character) {
    const int world = (co_await Get<IProgressionManager>()->GetCharacterRunHighscore(character)).ReachedWorld;
    // Checked before the index is formed: world 0 would otherwise read the element before the
    // first list.
    if (world < 1 || world > 6)
        throw Error("No veterans' gift for a hero who has reached world " + QString::number(world));
    using Lists = std::array<const ItemGiveawayConfig::Items*, 5>;
    const Lists tobren{&config->World1TobrenItems, &config->World2TobrenItems, &config->World3TobrenItems,
                       &config->World4TobrenItems, &config->World5TobrenItems};
    const Lists maelis{&config->World1MaelisItems, &config->World2MaelisItems, &config->World3MaelisItems,
                       &config->World4MaelisItems, &config->World5MaelisItems};
    // There are five lists for six worlds, so the last two share one: world 1 gives index 0, and
    // worlds 5 and 6 both give index 4.
    const int index = std::min(world, 5) - 1;
    if (character == Character::Swordsman) co_return *tobren[index];
    if (character == Character::Witch) co_return *maelis[index];
    throw Error("No veterans' gift for the hero " + EnumName(character));
}

Task<> ItemGiveaway::GiveEquipment(ChestPopupRewardData chest) {
    const auto inventory = Get<IInventoryService>();
    // An item unknown to the catalogue stops here, before anything is earned or counted.
    if (!inventory->GetEquipmentLibrary()->GetEquipmentLibraryEntry(chest.Equipment->EquipmentToBeEarned))
        throw Error("The veterans' gift names an item that the catalogue does not have: " + chest.Equipment->Name());
    const Ref<const EquipmentEntry> entry = co_await chest.Equipment->LoadEquipmentEntry();

    int guid = 0;
    // The handler writes to guid by reference, so its subscription is tied to a local declared
    // after guid, which is destroyed before it.
    const Lifetime listening;
    inventory->OnEarnEquipment.Subscribe(listening, [&guid](Ref<Equipment> item) { guid = item->GUID; });
    inventory->EarnEquipment(entry, static_cast<EquipmentTier>(chest.EquipTier));
    // The save answers in order, so the item's row is written by the time this read is answered.
    if (guid == 0 || !co_await EquipmentDao::GetEquipment(guid))
        throw Error("The veterans' gift " + entry->Name() + " could not be stored");
}

Task<> ItemGiveaway::UpdateIsMaelisUnlockedCache() {
    isMaelisUnlocked_ = co_await Get<IProgressionManager>()->IsCharacterUnlocked(Character::Witch);
}

}  // namespace vellmoor
