/*
 * Prices and applies equipment levels, resets them, and merges items, either one chosen merge or
 * all that a hero's items allow. Prices and refunds both come from the progression config, by item
 * entry, currency and level. The price and check methods only read, while the others change the
 * item object first, then write it, and raise their events after that. Both merge paths put the
 * refund, the risen rows, the deletions and the emptied slots in one WritesTogether scope.
 */
#include "content/remote_config/remote_config_getter.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "heroes/i_hero_content_service.h"
#include "inventory/equipment_events.h"
#include "inventory/equipment_remote_config.h"
#include "inventory/inventory_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "storage/i_database_service.h"
#include "storage/writes_together.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

constexpr int kLevelsPerTier = 10;
constexpr std::size_t kItemsPerMerge = 3;

const EquipmentProgressionRemoteConfig& Prices() {
    return RemoteConfigGetter::GetOrDefault<EquipmentProgressionRemoteConfig>();
}

bool CanAfford(const EquipmentEntry& entry, const EquipmentUpgradeInfo& price) {
    const auto credits = Get<ICredits>();
    return credits->GetCreditValue(Credits::SoftCurrency) >= price.ScPrice &&
           credits->GetCreditValue(entry.GetTokenCreditAssociatedWithEquipment()) >= price.TokenPrice;
}

// Tokens come back in the kind of the item that rises. One that has no kind leaves each used-up item its own.
void AddRefund(BatchMergeResult& refund, const Equipment& rising, const Equipment& consumed) {
    const auto spent = [&](UpgradeCostCurrency currency) {
        return Prices().GetSpentCurrencyAtLevel(*consumed.Entry, currency, consumed.Level);
    };
    refund.SpentScToRefund += spent(UpgradeCostCurrency::SoftCurrency);
    // With a risen item of the Swordsman, tokens spent on an ownerless used-up item return as
    // Swordsman tokens of the risen item's attribute. If neither has an owner, the tokens are
    // dropped and only the coins come back.
    const EquipmentEntry& kind = rising.Entry->Owner == Character::None ? *consumed.Entry : *rising.Entry;
    if (const int tokens = spent(UpgradeCostCurrency::EquipToken); tokens > 0 && kind.Owner != Character::None) {
        refund.equipTokensBatch[{kind.Owner, kind.AttributeType}] += tokens;
    }
}

// Another playable hero's item stays out of a merge-all; one that no playable hero owns joins whoever's it is.
bool MergesFor(const Equipment& item, Character hero) {
    const Character owner = item.Entry->Owner;
    return owner == hero || !Get<IHeroContentService>()->IsPlayableCharacter(owner);
}

void PayCoins(int amount) {
    Get<ICurrencyTracker>()->AddSoftCurrency(amount, AnalyticsSourceType::EquipmentMergeRefund);
}

void PayTokens(Character owner, AttributeType attribute, int amount) {
    Get<ICurrencyTracker>()->AddEquipToken(owner, attribute, amount, AnalyticsSourceType::EquipmentMergeRefund, true);
}

void PayRefund(const BatchMergeResult& refund) {
    if (refund.SpentScToRefund > 0) PayCoins(refund.SpentScToRefund);
    for (const auto& [kind, tokens] : refund.equipTokensBatch) {
        if (tokens > 0) PayTokens(kind.first, kind.second, tokens);
    }
}

}  // namespace

// Tier values count from 0: value 0 allows levels up to 10, value 2 up to 30.
int InventoryService::GetCurrentMaxLevel(const Equipment& equipment) const {
    return (static_cast<int>(equipment.Tier) + 1) * kLevelsPerTier;
}

// Adds up the price level by level until the request, the tier's cap or, if asked, the money runs
// out. At level 8 with a cap of 10, a request for 5 gives two levels, priced at levels 8 and 9. An
// item at its cap gives an empty total.
EquipmentUpgradeInfo InventoryService::GetUpgradePrice(const Equipment& equipment, int targetLevelsAmount,
                                                       bool capToAvailableCurrency) const {
    const int levels = std::min(targetLevelsAmount, GetCurrentMaxLevel(equipment) - equipment.Level);
    EquipmentUpgradeInfo total;
    while (total.AvailableLevels < levels) {
        const auto price = [&](UpgradeCostCurrency currency) {
            return Prices().GetPriceAtLevel(*equipment.Entry, currency, equipment.Level + total.AvailableLevels);
        };
        const EquipmentUpgradeInfo next{total.AvailableLevels + 1,
                                        total.ScPrice + price(UpgradeCostCurrency::SoftCurrency),
                                        total.TokenPrice + price(UpgradeCostCurrency::EquipToken)};
        // The running sum is tested before it is accepted, so the last affordable total is
        // returned: with 200 coins and steps of 100 and 120, that is one level for 100. Either
        // currency falling short ends the loop.
        if (capToAvailableCurrency && !CanAfford(*equipment.Entry, next)) break;
        total = next;
    }
    return total;
}

int InventoryService::GetSpentCurrency(const Equipment& equipment, UpgradeCostCurrency currency) const {
    return Prices().GetSpentCurrencyAtLevel(*equipment.Entry, currency, equipment.Level);
}

bool InventoryService::CheckIfCanBeUpgraded(const Ref<Equipment>& equipment, int targetLevelsAmount) const {
    if (!equipment) return false;
    // This prices only the levels left under the cap, so true can mean fewer levels than were
    // asked for.
    const EquipmentUpgradeInfo price = GetUpgradePrice(*equipment, targetLevelsAmount, false);
    return price.AvailableLevels > 0 && CanAfford(*equipment->Entry, price);
}

// Charges nothing and applies no cap: the amount is added as given, so it must already be limited,
// as AvailableLevels from GetUpgradePrice is.
void InventoryService::UpgradeEquipment(Ref<Equipment> equipment, int targetLevelsAmount) {
    equipment->Level += targetLevelsAmount;
    Store(*equipment);
    Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::EnhanceEquip, targetLevelsAmount);
    OnUpgradeEquipment(equipment);
    SendAnalytics<AnalyticsEventFirstEquipmentEnhance>();
}

// Pays nothing back itself. GetSpentCurrency reads the current level, so a refund has to be worked
// out before this call; afterwards it would be that of level 1.
void InventoryService::RecycleEquipment(Ref<Equipment> equipment) {
    equipment->Level = 1;
    Store(*equipment);
    BlockTouchUntilWornItemsAreCurrent();
    OnRecycleEquipment(equipment);
    SendAnalytics<AnalyticsEventFirstEquipmentRecycle>();
    SendAnalytics<AnalyticsEventEquipmentRecycled>();
}

Task<> InventoryService::BlockTouchUntilWornItemsAreCurrent() {
    const TouchBlockedScope block;
    co_await GetEquippedEquipments(std::nullopt);
}

// The refund, the risen item, the used-up ones and their slots are written in one transaction: however the game
// ends, the save holds the whole merge or none of it.
Task<> InventoryService::MergeEquipments(Ref<Equipment> mergingEquipment, EquipmentList consumedEquipments) {
    mergingEquipment->Tier = NextTier(mergingEquipment->Tier);
    BatchMergeResult refund;
    for (const Ref<Equipment>& consumed : consumedEquipments) AddRefund(refund, *mergingEquipment, *consumed);
    Task<> unequipped;
    {
        const WritesTogether together;
        PayRefund(refund);
        Store(*mergingEquipment);
        std::vector<EquipmentDao> rows;
        for (const Ref<Equipment>& consumed : consumedEquipments)
            rows.push_back(EquipmentDao::GetEquipmentDao(*consumed));
        GameDatabase()->DeleteData(rows);
        // Has to follow the deletion, because slots are emptied where their GUID no longer has a
        // row.
        unequipped = InventoryDao::UnequipDeletedEquipments();
    }
    co_await unequipped;
    InvalidateAllCaches();

    Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::MergeEquip);
    OnMergeEquipment({mergingEquipment, consumedEquipments});
    SendAnalytics<AnalyticsEventFirstEquipmentMerge>();
}

// Nine copies of one item at a listed tier become three and then one, if the next tier is listed
// after it: MergeCount is 4 and eight items are used up. Without a merge the quest event is
// skipped, but OnBatchMergeEquipment still goes out.
Task<BatchMergeResult> InventoryService::MergeAllMergeableEquipments(Character character) {
    // Tier by tier, so that what has just risen can merge again.
    const auto result = std::make_shared<BatchMergeResult>();
    for (const EquipmentTier tier :
         RemoteConfigGetter::GetOrDefault<MergeRemoteConfig>().GetTiersWithOnlySameEquipmentMerge()) {
        co_await MergeAllOfTier(character, tier, result);
    }
    if (result->MergeCount > 0)
        Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::MergeEquip, result->MergeCount);
    SendAnalytics<AnalyticsEventMergeAll>(*result);
    OnBatchMergeEquipment(*result);
    SendAnalytics<AnalyticsEventFirstEquipmentMerge>();
    co_return *result;
}

// Of every three identical items the one with the highest level rises. The tier's merges and their refund are
// written in one transaction.
Task<> InventoryService::MergeAllOfTier(Character character, EquipmentTier tier, Ref<BatchMergeResult> result) {
    // Holds this tier's refund alone: paying from the shared result would credit the earlier tiers
    // a second time.
    BatchMergeResult refund;
    std::map<EquipmentEnum, EquipmentList> groups;
    std::vector<EquipmentDao> raised;
    std::vector<EquipmentDao> consumed;
    const std::vector<EquipmentDao> rows = co_await EquipmentDao::GetEquipmentsOfTierOrderedByLevelDesc(tier);
    co_await LoadEntriesOf(rows);
    for (const EquipmentDao& row : rows) {
        const Ref<Equipment> item = ItemOf(row);
        if (!item || !MergesFor(*item, character)) continue;
        // Rows arrive with the highest level first, so the front of a group is the one to keep. Of
        // levels 9, 7, 4 and 2, the 9 rises, 7 and 4 are used up, and 2 waits alone in a new
        // group.
        EquipmentList& group = groups[row.Id];
        group.push_back(item);
        if (group.size() < kItemsPerMerge) continue;

        Equipment& rising = *group.front();
        // Tier and seen flag are set before the row is made, since the row copies them.
        rising.Tier = NextTier(tier);
        rising.AlreadySeen = false;
        raised.push_back(EquipmentDao::GetEquipmentDao(rising));
        for (const Ref<Equipment>& usedUp : std::span(group).subspan(1)) {
            AddRefund(refund, rising, *usedUp);
            consumed.push_back(EquipmentDao::GetEquipmentDao(*usedUp));
        }
        group.clear();
    }
    if (raised.empty()) co_return;

    {
        // A worn item may be used up too; its slot is emptied with it, so that the save never names a deleted item.
        const WritesTogether together;
        GameDatabase()->InsertData(raised);
        GameDatabase()->DeleteData(consumed);
        InventoryDao::UnequipDeletedEquipments();
        PayRefund(refund);
    }
    InvalidateAllCaches();

    result->SpentScToRefund += refund.SpentScToRefund;
    for (const auto& [kind, tokens] : refund.equipTokensBatch) result->equipTokensBatch[kind] += tokens;

    // An item that rose in a lower tier may be used up in this one. Its earlier row goes, so that
    // no deleted item is listed as updated.
    std::erase_if(result->UpdatedEquips, [&](const EquipmentDao& earlier) {
        return std::ranges::count(consumed, earlier.GUID, &EquipmentDao::GUID) > 0;
    });
    result->MergeCount += static_cast<int>(raised.size());
    std::ranges::copy(raised, std::back_inserter(result->UpdatedEquips));
    std::ranges::copy(consumed, std::back_inserter(result->ConsumedEquips));
}

}  // namespace vellmoor
