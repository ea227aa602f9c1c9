/*
 * Loads the shop's settings from one bundle and works out which cards a world's shop may offer.
 * GetCardPoolAfterBanList picks a white list and strikes out the banned entries; GetCardShopPool
 * narrows the rest to the hero's and the neutral bundle and loads the cards.
 */
#include "run/training_card_event_config.h"

#include "cards/card_tools.h"
#include "content/archives/required_asset.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

namespace {

constexpr auto kBundle = "events/training-card-event";

// The first entry for the world wins. Null means either no entry or an entry without a pool, and
// callers treat both alike.
Ref<CardPoolConfig> PoolOf(const std::vector<WorldCardPool>& pools, int world) {
    const auto found = std::ranges::find(pools, world, &WorldCardPool::World);
    return found == pools.end() ? nullptr : found->CardPool;
}

}  // namespace

REGISTER_ASSETS(TrainingCardEventConfig, TrainingCardEventUnlockConfig, TrainingCardEventCardPoolConfig);

Task<Ref<TrainingCardEventConfig>> TrainingCardEventConfig::LoadConfig() {
    return LoadRequiredAsset<TrainingCardEventConfig>(kBundle, "TrainingCardEventConfig");
}

Task<Ref<TrainingCardEventUnlockConfig>> TrainingCardEventUnlockConfig::LoadConfig() {
    return LoadRequiredAsset<TrainingCardEventUnlockConfig>(kBundle, "TrainingCardEventUnlockConfig");
}

Task<Ref<TrainingCardEventCardPoolConfig>> TrainingCardEventCardPoolConfig::LoadConfig(QString name) {
    return LoadRequiredAsset<TrainingCardEventCardPoolConfig>(kBundle, std::move(name));
}

std::vector<CardLoaderSerialized> TrainingCardEventCardPoolConfig::GetCardPoolAfterBanList(int world) const {
    Ref<CardPoolConfig> whiteList = useGenericWhiteList ? nullptr : PoolOf(whiteListByWorld, world);
    // The generic list serves both when it is asked for and when the world has no list of its own.
    // With neither list the shop has no cards, which is not an error.
    if (!whiteList) whiteList = genericWhiteList;
    if (!whiteList) return {};

    std::vector<CardLoaderSerialized> entries = whiteList->cardPool;
    if (const Ref<CardPoolConfig> banList = PoolOf(banListByWorld, world)) {
        std::erase_if(entries, [&](const CardLoaderSerialized& entry) {
            // Matches by cardId alone, so a ban strikes every entry with that id, whatever its
            // bundle or name.
            return std::ranges::count(banList->cardPool, entry.cardId, &CardLoaderSerialized::cardId) > 0;
        });
    }
    return entries;
}

Task<CardConfigs> TrainingCardEventCardPoolConfig::GetCardShopPool(Character character, int world) const {
    const QStringList bundles{CardTools::GetCardBundleName(Character::None), CardTools::GetCardBundleName(character)};
    std::vector<Task<Ref<CardConfig>>> loads;
    for (const CardLoaderSerialized& entry : GetCardPoolAfterBanList(world)) {
        if (bundles.contains(entry.bundle)) loads.push_back(CardTools::LoadCard(entry.bundle, entry.name));
    }

    CardConfigs cards;
    // Awaited in list order, so the pool's order does not depend on which load ends first. One
    // card that fails to load fails the whole pool instead of quietly shrinking it.
    for (const auto& load : loads) {
        cards.push_back(co_await load);
        if (!cards.back()) throw Error(QString("A card of \"%1\" could not be loaded").arg(AssetName()));
    }
    co_return cards;
}

// White and ban lists together, without the nulls. A pool that several worlds share appears once
// for each use.
std::vector<Ref<CardPoolConfig>> TrainingCardEventCardPoolConfig::GetAllCardPoolConfigs() const {
    std::vector pools{genericWhiteList};
    for (const auto* byWorld : {&whiteListByWorld, &banListByWorld}) {
        for (const WorldCardPool& entry : *byWorld) pools.push_back(entry.CardPool);
    }
    std::erase(pools, nullptr);
    return pools;
}

}  // namespace vellmoor
