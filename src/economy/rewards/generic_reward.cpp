/*
 * Implements rewards that pay a currency, a random equipment token or chests. Each can describe
 * itself without granting, or grant and return what was granted in the same form. Currencies and
 * tokens do their granting in GiveAtOnce, which their waiting versions call. A chest has to wait
 * for its provider and its equipment, so it keeps the GiveAtOnce of the base, which throws.
 */
#include "economy/rewards/generic_reward.h"

#include "core/logging/i_logger.h"
#include "economy/gacha/chest_provider.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/i_currency_tracker.h"
#include "platform/assets/asset_types.h"
#include "run/i_progression_manager.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// Returns the credit that was paid, since the tracker picks the actual token and the caller cannot
// know it beforehand.
Credits GiveToken(EquipTokenGenericType type, int amount, AddCurrencyAnalyticsData data, bool hasSeveralHeroes) {
    const auto tracker = Get<ICurrencyTracker>();
    const auto giveFor = [&](Character hero) { return tracker->AddRandomEquipTokenForACharacter(hero, amount, data); };
    switch (type) {
        case EquipTokenGenericType::RandomEquipToken:
            // While fewer than two heroes are unlocked, the draw is narrowed to the swordsman's
            // tokens.
            return hasSeveralHeroes ? tracker->AddRandomEquipToken(amount, data) : giveFor(Character::Swordsman);
        case EquipTokenGenericType::RandomSwordsmanEquipToken:
            return giveFor(Character::Swordsman);
        case EquipTokenGenericType::RandomWitchEquipToken:
            return giveFor(Character::Witch);
        case EquipTokenGenericType::RandomSelectedCharacter:
            return giveFor(Get<IProgressionManager>()->GetSelectedCharacter());
    }
    // Reached only by a value outside the cases above; nothing has been given then.
    return Credits::None;
}

// Reads the wallet's flags as they are at the time of the call, so the order of this and any
// change to the wallet matters. A credit without a wallet keeps the default flags.
RewardsAnimationCacheData::CurrencyData DescribeCurrency(Credits credit, int amount) {
    RewardsAnimationCacheData::CurrencyData currency{credit, amount};
    if (const auto hud = Get<IGlobalHud>(); hud->HasWallet(credit)) {
        currency.WasWalletShown = hud->IsWalletShown(credit);
        currency.WasWalletAutoUpdating = hud->IsWalletAutoUpdate(credit);
    }
    return currency;
}

Task<ProvidedChest> GetChestWithTouchBlocked(Ref<ChestProvider> provider) {
    const TouchBlockedScope blocked("ChestReward");
    // Awaiting here keeps the scope above alive until the chest has arrived. Returning the
    // provider's task directly would lift the block at once.
    co_return co_await provider->GetChest();
}

}  // namespace

REGISTER_ASSETS(CurrencyReward, EquipTokenReward, ChestReward);

Task<bool> HasSeveralHeroes() {
    co_return (co_await Get<IProgressionManager>()->GetUnlockedCharacters()).size() >= 2;
}

RewardsAnimationCacheData GenericReward::GiveAtOnce(int, AnalyticsSourceType, QString, bool) const {
    throw Error("The reward " + AssetName() + " cannot be given without waiting");
}

Task<RewardsAnimationCacheData> CurrencyReward::GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                             QString sourceNameOverride) const {
    // The last argument only matters to random tokens, and a currency ignores it.
    co_return GiveAtOnce(amount, source, sourceNameOverride, false);
}

Task<RewardsAnimationCacheData> CurrencyReward::GetAnimationCacheData(int amount) const {
    co_return {.CurrencyDatas = {DescribeCurrency(CreditReward, amount)}};
}

RewardsAnimationCacheData CurrencyReward::GiveAtOnce(int amount, AnalyticsSourceType source, QString sourceNameOverride,
                                                     bool) const {
    Get<ICurrencyTracker>()->AddCurrency(amount, CreditReward, {source, {}, sourceNameOverride});
    // The flags are read after the balance has changed. GenericRewardService therefore shows the
    // description that it took before the grant.
    return {.CurrencyDatas = {DescribeCurrency(CreditReward, amount)}};
}

// Only a random token needs to know the heroes, and only then does the grant wait to learn them.
Task<RewardsAnimationCacheData> EquipTokenReward::GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                               QString sourceNameOverride) const {
    bool hasSeveralHeroes = false;
    if (TokenType == EquipTokenGenericType::RandomEquipToken) hasSeveralHeroes = co_await HasSeveralHeroes();
    co_return GiveAtOnce(amount, source, sourceNameOverride, hasSeveralHeroes);
}

Task<RewardsAnimationCacheData> EquipTokenReward::GetAnimationCacheData(int amount) const {
    // Which token it will be is not known before the draw, so this names the kind of token. The
    // description after a grant names the credit itself, as a currency.
    co_return {.TokenDatas = {{TokenType, amount}}};
}

RewardsAnimationCacheData EquipTokenReward::GiveAtOnce(int amount, AnalyticsSourceType source,
                                                       QString sourceNameOverride, bool hasSeveralHeroes) const {
    const Credits token = GiveToken(TokenType, amount, {source, {}, sourceNameOverride}, hasSeveralHeroes);
    // The wallet is not asked here, so its flags keep their defaults.
    return {.CurrencyDatas = {{token, amount}}};
}

Task<RewardsAnimationCacheData> ChestReward::GiveAndGetAnimationCacheData(int amount, AnalyticsSourceType source,
                                                                          QString) const {
    const ProvidedChest chest = co_await GetChestWithTouchBlocked(Provider);
    // Checked before anything is drawn, so a missing box fails with no item granted.
    if (!chest.Box) throw Error("The chest reward " + AssetName() + " has no box to draw from");
    // The draws below do not wait, so the box's equipment has to be loaded by now. Once is enough,
    // as the draws share one box.
    co_await EquipmentGachaEntry::LoadEquipmentEntries(*chest.Box);

    RewardsAnimationCacheData granted;
    // An amount of 3 makes three separate draws; 0 or less makes none and returns an empty
    // description.
    for (int i = 0; i < amount; ++i) {
        granted.ChestPopupRewardDatas.push_back(
            ChestPopupRewardData::GiveItemAndCreate(*chest.Box, chest.Rarity, source));
    }
    co_return granted;
}

Task<RewardsAnimationCacheData> ChestReward::GetAnimationCacheData(int amount) const {
    const ChestPopupRewardData closedChest{.GachaBoxRarity = co_await GetChestRarity()};
    // A negative amount would turn into a huge vector size, so -1 is treated as 0 chests. The
    // closed chest carries only its rarity, because no item has been drawn.
    co_return {.ChestPopupRewardDatas = std::vector(std::max(amount, 0), closedChest)};
}

Task<GachaBoxRarity> ChestReward::GetChestRarity() const {
    co_return (co_await Provider->GetChest()).Rarity;
}

// Draws one entry, carries out its result and describes it for the chest popup. It runs without
// waiting, so the caller must have loaded the box's equipment entries first.
ChestPopupRewardData ChestPopupRewardData::GiveItemAndCreate(const GachaBoxConfig& config,
                                                             vellmoor::GachaBoxRarity rarity,
                                                             AnalyticsSourceType chestSource) {
    LogInfo(LoggerTags::Chests, config.GetAllGroupsAndEntriesLog());
    const GachaResult result = config.DrawResultEntry(true);
    result.ExecuteResult();
    LogInfo(LoggerTags::Chests, result.DrawProcessLogs);

    // Both casts are needed: the entry gives the item and the group gives its tier. A null pointer
    // and a different type both come out as null and end in the error below.
    const auto entry = std::dynamic_pointer_cast<EquipmentGachaEntry>(result.SelectedEntry);
    const auto group = std::dynamic_pointer_cast<TieredGachaResultGroup>(result.SelectedEntryResultGroup);
    if (!entry || !group)
        throw Error("Invalid cast: the box " + config.AssetName() + " holds more than tiered equipment");
    return {entry, rarity, chestSource, group->ResultsTier};
}

}  // namespace vellmoor
