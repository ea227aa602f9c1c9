/*
 * Decides whether a tier yields a chest and draws the item from it. GetTierGachaChest turns the
 * chests' chances into separate bands and rolls once against them. Its result, which may be empty,
 * is what GetTierGachaReward takes to open the box, grant the item and report its tier. The forced
 * chests are a separate lookup by order number.
 */
#include "run/encounter_tier_config.h"

#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/gacha/gacha_box.h"
#include "economy/gacha/gacha_box_cloner.h"
#include "inventory/equipment.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(EncounterTierConfig, CustomForcedGachaConfig);

std::optional<TierGachaChest> EncounterTierConfig::GetTierGachaChest() const {
    LogInfo(LoggerTags::Combat, "Let's see if there is any reward for you...");
    // Whole percentages, in the order of PossibleGachaChests, so that one index serves both lists.
    std::vector<int> bands;
    for (const TierGachaChest& chest : PossibleGachaChests) {
        bands.push_back(
            Get<IStatsCalculatorService>()->GetModifiedChestChance(chest.GachaBoxRarity, chest.WeightInPercentage));
        LogInfo(LoggerTags::Combat,
                QString("%1 probability is %2%.").arg(chest.GachaBoxConfig->BoxName).arg(bands.back()));
    }

    // Takes the rarer chests' share out of each commoner one's. Chances of 5 for rare, 20 for
    // uncommon and 60 for common become bands of 5, 15 and 40, which leaves 40 in 100 for no
    // chest. The order from rare to common matters, since `rarer` holds what has been given out so
    // far.
    int rarer = 0;
    for (const GachaBoxRarity rarity : {GachaBoxRarity::Rare, GachaBoxRarity::Uncommon, GachaBoxRarity::Common}) {
        const auto chest = std::ranges::find(PossibleGachaChests, rarity, &TierGachaChest::GachaBoxRarity);
        if (chest == PossibleGachaChests.end()) continue;
        int& band = bands[chest - PossibleGachaChests.begin()];
        // A commoner chest whose chance is below the rarer ones' sum gets an empty band, not a
        // negative one: 10 after 15 gives 0.
        band = std::max(band - rarer, 0);
        rarer += band;
    }

    float roll = Rng::Range(0.0f, 100.0f);
    LogInfo(LoggerTags::Combat, QString("Chest Sorted Random Number:%1").arg(roll));
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const TierGachaChest& chest = PossibleGachaChests[index];
        LogInfo(LoggerTags::Combat, QString("Current random number: %1, for %2, on percentage %3")
                                        .arg(roll)
                                        .arg(EnumName(chest.GachaBoxRarity))
                                        .arg(bands[index]));
        // With bands of 5, 15 and 40, a roll of 12 misses the first, drops to 7 and lands in the
        // second. A roll of 75 passes all three and yields no chest. The strict comparison keeps
        // an empty band from winning on a roll of 0.
        if (roll < static_cast<float>(bands[index])) return chest;
        roll -= static_cast<float>(bands[index]);
    }
    return std::nullopt;
}

Task<std::pair<Ref<const EquipmentEntry>, int>> EncounterTierConfig::GetTierGachaReward(
    std::optional<TierGachaChest> chest) {
    if (!chest) {
        LogInfo(LoggerTags::Combat, "Too bad! No chest for you this time.");
        co_return {nullptr, 0};
    }

    const Ref<GachaBoxConfig> box = co_await GachaBoxCloner::CloneUnlockedHeroesEntries(chest->GachaBoxConfig);
    // Whatever is drawn is earned at once.
    co_await EquipmentGachaEntry::LoadEquipmentEntries(*box);
    LogInfo(LoggerTags::Chests, box->GetAllGroupsAndEntriesLog());
    const GachaResult result = box->DrawResultEntry(true);
    const auto drawn = std::dynamic_pointer_cast<EquipmentGachaEntry>(result.SelectedEntry);
    const auto group = std::dynamic_pointer_cast<TieredGachaResultGroup>(result.SelectedEntryResultGroup);
    // Checked before the result is executed, so a box of the wrong kind throws without granting
    // anything.
    if (!drawn || !group) throw Error(QString("The box \"%1\" does not hold equipment").arg(box->BoxName));
    result.ExecuteResult();
    LogInfo(LoggerTags::Chests, result.DrawProcessLogs);

    const auto item = drawn->GetEquipmentEntry();
    LogInfo(LoggerTags::Combat,
            QString("Congratulations! You've earned a %1 from the %2!").arg(item->Name(), box->BoxName));
    co_return {item, group->ResultsTier};
}

std::pair<Ref<GachaBoxConfig>, GachaBoxRarity> CustomForcedGachaConfig::GetGachaConfigByOrderIndex(int index) const {
    const auto forced = std::ranges::find(indexGachaConfigs, index, &IndexGachaConfig::OrderIndex);
    // The null box is what tells a caller that nothing is forced, as Common is also a real rarity.
    if (forced == indexGachaConfigs.end()) return {nullptr, GachaBoxRarity::Common};
    return {forced->GachaBoxConfig, forced->GachaRarity};
}

int CustomForcedGachaConfig::GetMaxOrderIndex() const {
    // The maximum of an empty range is undefined, so an empty list throws first.
    if (indexGachaConfigs.empty()) throw Error("No chest is forced");
    return std::ranges::max(indexGachaConfigs, {}, &IndexGachaConfig::OrderIndex).OrderIndex;
}

}  // namespace vellmoor
