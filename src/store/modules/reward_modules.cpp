/*
 * Pays for a store product and hands over its reward. A GiveReward keeps its own reference to the
 * product, checks the reward type, and finishes any loading or choosing while nothing is written
 * yet. It then opens a WritesTogether scope, takes the payment through Pay() and adds the reward
 * after it, so a refused payment throws before the grant is reached. The patrol module hands its
 * payment to the reward service instead. No scope here contains a co_await, so a coroutine is
 * never suspended with one open, and the success popup follows once the scope has closed.
 */
#include "store/modules/reward_modules.h"

#include "content/archives/bundle_resources.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/gacha/gacha_box_cloner.h"
#include "economy/i_currency_tracker.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "economy/rewards/popup_chest_graphics.h"
#include "inventory/equipment.h"
#include "inventory/i_inventory_service.h"
#include "platform/system/error.h"
#include "run/encounter_tier_config.h"
#include "storage/i_persistent_data.h"
#include "storage/writes_together.h"
#include "store/ui/purchase_success_confirmation_graphics.h"

namespace vellmoor {
namespace {

// The grant's own failure: the agreed payment could not be taken, so nothing is granted either.
void TakePaymentOrThrow(bool paid, const ProductConfig& product) {
    if (!paid) throw Error(product.AssetName() + ": the payment could no longer be taken");
}

// Built on the first call and shared from then on. Its size is also the position stored for a
// finished sequence, so adding an item here changes what CountForcedItemsGained returns.
const std::vector<EquipmentEnum>& ForcedSequenceCompletionItems() {
    static const std::vector<EquipmentEnum> items = {EquipmentEnum::Rookie_s_Headband, EquipmentEnum::Rookie_s_Knuckles,
                                                     EquipmentEnum::Rookie_s_Armor};
    return items;
}

}  // namespace

// Credit(), supplied by the subclass, must match the product's own credit outside real-money
// purchases; on a mismatch nothing is paid or added. The sound is awaited first, so the payment
// waits for that task to finish.
Task<> CurrencyRewardModule::GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) {
    const Ref<ProductConfig> product = productConfig_;
    co_await PlaySfx(sound);
    // Stays null for any other reward type. Both the match check and the popup title below depend
    // on that.
    const auto* data = product->RewardType() == ProductRewardType::Currency
                           ? product->GetRewardData<ProductCurrencyRewardData>()
                           : nullptr;
    const bool fits = data && data->CurrencyCredit() == Credit();
    if (transactionType == ProductTransactionType::Iap) {
        // The purchase service has granted it; what records the purchase still hears that it was paid.
        const WritesTogether together;
        TakePaymentOrThrow(Pay(), *product);
    } else {
        if (!fits) {
            LogError(LoggerTags::Store, "Currency Module is trying to process " + product->AssetName() +
                                            ", which has wrong reward type or credit");
        } else {
            const int amount = data->Amount();
            const WritesTogether together;
            TakePaymentOrThrow(Pay(), *product);
            Get<ICurrencyTracker>()->AddCurrency(amount, Credit(), Analytics(amount));
        }
    }
    // The callback is passed on once: run here when feedback is off, or else moved into the popup.
    if (!showSuccessFeedback) co_return onRewardGiven();
    // A real-money product may reach this point with another reward type, so its own title stands
    // in when there is no currency data.
    const QString title = data ? data->PrettyRewardAmount().AmountWithName() : product->Title();
    co_await PurchaseSuccessConfirmationGraphics::Open(title, product->Icon(), std::move(onRewardGiven));
}

AddCurrencyAnalyticsData CurrencyRewardModule::Analytics(int amount) const {
    return {AnalyticsSourceType::StoreItem, QString::number(amount)};
}

// The order of the checks decides the source. A timed reward taken from the NoScRunPopup offer is
// reported as NoScRunPopup, and the trinket is looked up only for timed rewards, at the time of
// the grant.
AddCurrencyAnalyticsData SoftCurrencyRewardModule::Analytics(int amount) const {
    if (analyticsInfo_.OfferLocation == PurchaseOfferLocation::NoScRunPopup) return {AnalyticsSourceType::NoScRunPopup};
    if (productConfig_->HasPrice(ProductTransactionType::TimedReward)) {
        return {CreditAuthentication::HasTrinketOfOpening() ? AnalyticsSourceType::TimedRewardStoreTrinket
                                                            : AnalyticsSourceType::TimedRewardStoreAd};
    }
    return CurrencyRewardModule::Analytics(amount);
}

// Stops at the first missing item, and a partial count becomes 0. Owning the headband and knuckles
// gives 2, which is not 3, so the result is 0. Duplicates in the owned list change nothing,
// because the loop runs over the required items.
int ChestRewardModule::CountForcedItemsGained(const std::vector<EquipmentEnum>& owned) {
    int count = 0;
    for (const EquipmentEnum item : ForcedSequenceCompletionItems()) {
        if (std::ranges::find(owned, item) == owned.end()) break;
        ++count;
    }
    return count == static_cast<int>(ForcedSequenceCompletionItems().size()) ? count : 0;
}

// Gives a save without a stored position its starting one. Once the key exists, even with the
// value 0, the inventory is not counted again.
Task<> ChestRewardModule::TryToAdaptForcedGachaPersistence() {
    const auto persistent = Get<IPersistentData>();
    if (persistent->HasValue(PersistentDataKey)) co_return;
    const auto inventory = Get<IInventoryService>();
    if (!co_await inventory->HasAnyEquipment()) {
        persistent->SetValue(PersistentDataKey, 0);
        co_return;
    }
    std::vector<EquipmentEnum> owned;
    // Equipment without an entry has no id to compare, so it is passed over.
    for (const auto& equipment : co_await inventory->LoadAndGetEquipments(Character::None)) {
        if (equipment->Entry) owned.push_back(equipment->Entry->Id);
    }
    persistent->SetValue(PersistentDataKey, CountForcedItemsGained(owned));
}

Task<> ChestRewardModule::GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) {
    const Ref<ProductConfig> product = productConfig_;
    // The price also carries how many chests are due, so without one there is nothing to count by.
    const auto price = product->TryGetPrice(transactionType);
    if (!price) {
        LogError(LoggerTags::Store, InvalidTransactionPricesSetup);
        co_return;
    }
    if (product->RewardType() != ProductRewardType::Chest) {
        LogWrongRewardTypeError();
        co_return;
    }
    // A name that is not in the enum falls back to Purchase.
    const AnalyticsSourceType source =
        ParseEnum<AnalyticsSourceType>(chestSource).value_or(AnalyticsSourceType::Purchase);

    Ref<CustomForcedGachaConfig> forced;
    if (!forceCustomGachaChest.isEmpty() && transactionType == ProductTransactionType::ChestKey) {
        // Splits at the last slash: "a/b/Name" loads "Name" from the archive "a/b".
        forced = BundleResources::LoadAsset<CustomForcedGachaConfig>(forceCustomGachaChest.section('/', 0, -2),
                                                                     forceCustomGachaChest.section('/', -1));
        // Must end before the stored count is read below, since it may be what writes that count.
        co_await TryToAdaptForcedGachaPersistence();
    }

    // Every box is chosen and prepared before anything is written, so that the payment and every chest's contents
    // are saved in one transaction.
    struct Chosen {
        // The cloner's copy, not the configured box; its equipment entries are loaded before the
        // payment.
        Ref<GachaBoxConfig> box;
        GachaBoxRarity rarity;
    };
    std::vector<Chosen> chosen;
    int forcedCount = forced ? Get<IPersistentData>()->GetValue<int>(PersistentDataKey) : 0;
    const int startingForcedCount = forcedCount;
    // The next scripted box is the count plus one. With 3 stored, 3 chests due and scripted boxes
    // at 4 and 5 only, the loop asks for 4, 5 and 6; the third chest comes from the product's own
    // setup and the count ends at 5.
    for (int i = 0; i < price->RewardQuantity(); ++i) {
        ProvidedChest chest;
        if (forced) {
            const auto [box, rarity] = forced->GetGachaConfigByOrderIndex(forcedCount + 1);
            if (box) {
                chest = {box, rarity};
                // Only the local count moves here, so a throw later in the loop leaves the stored
                // position as it was.
                ++forcedCount;
            }
        }
        if (!chest.Box) chest = co_await product->chestRewardData.GetChestSetup();
        // Thrown before the payment, so a purchase of several chests grants none of them if one
        // cannot be chosen.
        if (!chest.Box) throw Error(product->AssetName() + " has no chest for the player's progress");
        chosen.push_back({co_await GachaBoxCloner::CloneUnlockedHeroesEntries(chest.Box), chest.Rarity});
        co_await EquipmentGachaEntry::LoadEquipmentEntries(*chosen.back().box);
    }

    std::vector<ChestPopupRewardData> chests;
    {
        const WritesTogether together;
        TakePaymentOrThrow(Pay(), *product);
        for (const Chosen& chest : chosen) {
            chests.push_back(ChestPopupRewardData::GiveItemAndCreate(*chest.box, chest.rarity, source));
        }
        // Written along with the chests, so the sequence cannot advance without them. Purchases
        // that used no scripted box leave the key untouched.
        if (forcedCount != startingForcedCount) Get<IPersistentData>()->SetValue(PersistentDataKey, forcedCount);
    }
    co_await PopupChestGraphics::Open(std::move(chests), std::move(onRewardGiven));
}

Task<> ChestKeyRewardModule::GiveReward(ProductTransactionType, std::function<void()> onRewardGiven) {
    const Ref<ProductConfig> product = productConfig_;
    // Started without being awaited, so the payment does not wait for the sound.
    PlaySfx(sound);
    if (product->RewardType() != ProductRewardType::ChestKey) {
        LogWrongRewardTypeError();
        co_return;
    }
    // Points into the config, which the local product reference keeps alive across the awaits.
    const ProductChestKeyRewardData& data = product->chestKeyRewardData;
    {
        const WritesTogether together;
        TakePaymentOrThrow(Pay(), *product);
        Get<ICurrencyTracker>()->AddChestKey(data.KeyType(), data.Amount(),
                                             {AnalyticsSourceType::StoreItem, QString::number(data.Amount())});
    }
    co_await PurchaseSuccessConfirmationGraphics::Open(product->Title(), product->Icon(), std::move(onRewardGiven));
}

Task<> EquipRewardModule::GiveReward(ProductTransactionType, std::function<void()> onRewardGiven) {
    const Ref<ProductConfig> product = productConfig_;
    PlaySfx(sound);
    const ProductEquipRewardData& data = product->equipRewardData;
    // An Equip product without a gacha entry is turned away here too, before the entry is used
    // below.
    if (product->RewardType() != ProductRewardType::Equip || !data.EquipmentGachaEntry()) {
        LogWrongRewardTypeError();
        co_return;
    }
    // Loaded before the payment, so that the item is earned with it.
    co_await data.EquipmentGachaEntry()->LoadEquipmentEntry();
    {
        const WritesTogether together;
        TakePaymentOrThrow(Pay(), *product);
        data.EquipmentGachaEntry()->ExecuteResult(static_cast<EquipmentTier>(data.Tier()));
    }
    co_await PurchaseSuccessConfirmationGraphics::Open(product->Title(), product->Icon(), std::move(onRewardGiven),
                                                       product);
}

Task<> EquipTokenRewardModule::GiveReward(ProductTransactionType, std::function<void()> onRewardGiven) {
    const Ref<ProductConfig> product = productConfig_;
    PlaySfx(sound);
    if (product->RewardType() != ProductRewardType::EquipToken) {
        LogWrongRewardTypeError();
        co_return;
    }
    const ProductEquipTokenRewardData& data = product->equipTokenRewardData;
    {
        const WritesTogether together;
        TakePaymentOrThrow(Pay(), *product);
        // Owner and attribute type together select which token is credited; the amount is repeated
        // as text for analytics.
        Get<ICurrencyTracker>()->AddEquipToken(data.Owner(), data.AttributeType(), data.Amount(),
                                               {AnalyticsSourceType::StoreItem, QString::number(data.Amount())}, false);
    }
    co_await PurchaseSuccessConfirmationGraphics::Open(product->Title(), product->Icon(), std::move(onRewardGiven));
}

Task<> PatrolGenericRewardModule::GiveReward(ProductTransactionType, std::function<void()> onRewardGiven) {
    const Ref<ProductConfig> product = productConfig_;
    if (product->RewardType() != ProductRewardType::PatrolReward) {
        LogWrongRewardTypeError();
        co_return;
    }
    const ProductPatrolRewardData& data = product->patrolRewardData;
    // The reward service pays, with the payment taken alongside; the celebration is the store's own.
    const std::vector<RewardEnumAmount> rewards = {{data.RewardId(), data.Amount()}};
    // The callback holds its own reference to the product, and a refused payment throws from
    // inside the service's call.
    co_await Get<IGenericRewardService>()->GiveRewardsTogether(
        rewards, AnalyticsSourceType::StoreItem, [this, product] { TakePaymentOrThrow(Pay(), *product); }, false);
    co_await PurchaseSuccessConfirmationGraphics::Open(data.PrettyRewardAmount().AmountWithName(), product->Icon(),
                                                       std::move(onRewardGiven));
}

// Nothing is added here, so the scope holds the payment alone. The popup gets no callback;
// onRewardGiven runs last, after the popup's task and the sound have finished.
Task<> IAPProductRewardModule::GiveReward(ProductTransactionType, std::function<void()> onRewardGiven) {
    const Ref<ProductConfig> product = productConfig_;
    {
        const WritesTogether together;
        TakePaymentOrThrow(Pay(), *product);
    }
    co_await PurchaseSuccessConfirmationGraphics::Open(product->Title(), product->Icon());
    co_await PlaySfx(sound);
    onRewardGiven();
}

REGISTER_QML_TYPES(SoftCurrencyRewardModule, HardCurrencyRewardModule, ChestRewardModule, ChestKeyRewardModule,
                   EquipRewardModule, EquipTokenRewardModule, PatrolGenericRewardModule, IAPProductRewardModule);

}  // namespace vellmoor
