/*
 * Delivers what a bought bundle contains. Give first prepares the chests, which takes waits, then
 * grants everything and settles one pending purchase in a single batch without waits, and only
 * then plays the popups and wallet animations. The count stored under the product id entitles a
 * delivery, so an interrupted animation costs no reward, and a stop before the grant leaves the
 * purchase pending. RewardsAnimationCacheData carries what is still to be shown from the grant to
 * the animation, and RestoreWallets undoes the wallet changes left over. The plain currency
 * rewards skip all this and grant at once.
 */
#include "offers/bundles/bundle_rewards.h"

#include <QScopeGuard>

#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "core/time/epoch.h"
#include "economy/gacha/gacha_box_cloner.h"
#include "economy/i_currency_tracker.h"
#include "economy/rewards/popup_chest_graphics.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "storage/i_persistent_data.h"
#include "storage/writes_together.h"
#include "ui/hud/i_global_hud.h"
#include "ui/hud/i_lower_hud_service.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

namespace {

void GrantCurrency(Credits credit, int amount, AnalyticsSourceType source) {
    switch (credit) {
        case Credits::SoftCurrency:
        case Credits::HardCurrency:
        case Credits::CommonChestKey:
        case Credits::RareChestKey:
            Get<ICurrencyTracker>()->AddCurrency(amount, credit, AddCurrencyAnalyticsData(source));
            break;
        // Nothing is thrown, so an unsupported credit does not stop the rest of the delivery.
        default:
            LogError(LoggerTags::Bundles, "A bundle cannot give " + EnumName(credit) + "; it is shown, not granted");
    }
}

}  // namespace

Task<> BundleRewardFromConfig::Give(std::function<void()> alongside) {
    // Keeps this object alive across the waits below.
    const Ref<BundleRewardFromConfig> self = RefTo(this);
    const QString productId = OfferBundleNames::GetProductName(offerBundle_);
    const auto support = Get<IBundleSupportService>();
    const Lifetime delivery("delivering " + productId);
    Get<ITouchBlockerService>()->BlockTouch(delivery);
    ++running_;
    // Whether this delivery has the word that the bundle's rewards were given: it gave them, failed or was stopped.
    bool hasEnded = true;
    // What is still to be shown: each currency leaves it once its wallet is as it was.
    const auto shown = std::make_shared<RewardsAnimationCacheData>();
    // However the delivery ends, the wallets and touches are let go and the bundle's popup may close.
    const auto ending = qScopeGuard([&] {
        // The guard is declared after the locals it refers to, so it runs while they still exist.
        RestoreWallets(*shown);
        if (const auto blocker = GameServices::GetService<ITouchBlockerService>()) blocker->UnblockTouch(delivery);
        // Lowered before the test below. With one purchase pending and two deliveries, the second
        // finds nothing, sees 1 still running and stays silent; alone it would see 0 and raise the
        // event itself.
        --running_;
        // A delivery that found nothing to give leaves the word to one of the same bundle that is still giving.
        if (hasEnded || running_ == 0) support->RaiseOnBundleRewardGivenEvent(offerBundle_);
    });
    try {
        const Ref<const OfferBundleConfig> config = support->GetBundleConfig(offerBundle_);
        if (!config) throw Error("There is no config to deliver " + productId);
        const std::vector<Prepared> rewards = co_await Prepare(config);

        // Started inside the batch but awaited after it, so that no wait holds the batch open.
        Task<> cooldown;
        {
            const WritesTogether together;
            hasEnded = GiveRewardsLogic(rewards, *shown, alongside);
            // The struggle cooldown counts from this delivery.
            if (hasEnded) {
                cooldown = Get<IStruggleBundleUnlockService>()->SetFarthestBundleExpiration(Character::Swordsman,
                                                                                            Epoch::Now());
            }
        }
        if (hasEnded) {
            Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::IapBought, 1, false);
            co_await cooldown;
            // The unlock conditions read this cache, so it is refreshed once the new cooldown is
            // set and before the long animations.
            co_await support->UpdateUnlockPersistenceCache();
            co_await AnimateRewards(shown);
            if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(true);
        } else {
            LogWarning(LoggerTags::Bundles, productId + " has no paid purchase waiting; nothing is given");
        }
    } catch (const std::exception&) {
        LogException(LoggerTags::Bundles);
        hasEnded = true;
    }
}

Task<std::vector<BundleRewardFromConfig::Prepared>> BundleRewardFromConfig::Prepare(
    Ref<const OfferBundleConfig> config) {
    // Every chest is chosen before anything is written, so that the grant and its settling are one transaction.
    std::vector<Prepared> rewards;
    for (const BundleRewardProductEntry& entry : config->ProductConfigEntries()) {
        if (!entry.ProductConfig) continue;
        const ProductConfig& product = *entry.ProductConfig;
        if (product.RewardType() == ProductRewardType::Chest) {
            // A quantity of 3 means three chests, each chosen and cloned on its own; for a
            // currency it is the amount of one grant.
            for (int i = 0; i < entry.Quantity; ++i) {
                const ProvidedChest chest = co_await product.chestRewardData.GetChestSetup();
                // Gives up the whole delivery rather than granting it one chest short; nothing has
                // been written yet, so the purchase stays pending.
                if (!chest.Box) throw Error(product.AssetName() + " has no chest for the player's progress");
                rewards.push_back({.box = GachaBoxCloner::CloneEntriesForHero(chest.Box, Character::Swordsman),
                                   .rarity = chest.Rarity});
                // Loaded now, as the grant itself cannot wait.
                co_await GachaBoxCloner::LoadEquipmentEntries(*rewards.back().box);
            }
        } else if (product.RewardType() == ProductRewardType::Currency) {
            rewards.push_back({.credit = product.currencyRewardData.currencyCredit, .amount = entry.Quantity});
        }
    }
    co_return rewards;
}

bool BundleRewardFromConfig::GiveRewardsLogic(const std::vector<Prepared>& rewards, RewardsAnimationCacheData& shown,
                                              const std::function<void()>& alongside) {
    const QString productId = OfferBundleNames::GetProductName(offerBundle_);
    const auto persistentData = Get<IPersistentData>();
    // Paid purchases not yet delivered. The count is read and lowered with no wait between, so
    // overlapping deliveries do not take the same one: from 2 pending, two deliveries leave 1 and
    // then 0, and a third returns false.
    const int pending = persistentData->GetValue<int>(productId, 0);
    if (pending <= 0) return false;
    for (const Prepared& reward : rewards) {
        if (reward.box) {
            shown.ChestPopupRewardDatas.push_back(
                ChestPopupRewardData::GiveItemAndCreate(*reward.box, reward.rarity, chestSource_));
        } else {
            TryGiveCurrencySetAnimationData(shown, reward.credit, reward.amount);
        }
    }
    // Lowered in the same batch as the grants; stored apart, an interruption could give a purchase
    // twice or lose it.
    persistentData->SetValue(productId, pending - 1);
    if (alongside) alongside();
    return true;
}

void BundleRewardFromConfig::TryGiveCurrencySetAnimationData(RewardsAnimationCacheData& shown, Credits credit,
                                                             int amount) {
    const auto hud = GameServices::GetService<IGlobalHud>();
    // Without a HUD or a wallet for it, the currency is still granted, only not animated.
    if (hud && hud->HasWallet(credit)) {
        // Remembered and then switched off before the grant, so the wallet keeps its old amount
        // until the animation brings in the new one.
        const bool wasAutoUpdating = hud->IsWalletAutoUpdate(credit);
        hud->SetWalletAutoUpdate(credit, false);
        const bool wasShown = hud->IsWalletShown(credit);
        if (!wasShown) hud->TryShowWallet(credit);
        shown.CurrencyDatas.push_back({credit, amount, wasShown, wasAutoUpdating});
    }
    GrantCurrency(credit, amount, source_);
}

Task<> BundleRewardFromConfig::AnimateRewards(Ref<RewardsAnimationCacheData> shown) {
    for (const ChestPopupRewardData& chest : shown->ChestPopupRewardDatas) {
        co_await PopupChestGraphics::OpenAndWaitUntilItsClosed(chest);
    }
    const auto hud = GameServices::GetService<IGlobalHud>();
    if (!hud) co_return;
    while (!shown->CurrencyDatas.empty()) {
        const RewardsAnimationCacheData::CurrencyData currency = shown->CurrencyDatas.front();
        co_await Seconds(kDelayBetweenWalletShowAndAnimation);
        co_await hud->AnimateCurrencyToWallet(currency.Credit, currency.Quantity);
        co_await Seconds(kDelayBetweenAnimationAndWalletHide);
        if (!currency.WasWalletShown) hud->HideWallet(currency.Credit);
        hud->SetWalletAutoUpdate(currency.Credit, currency.WasWalletAutoUpdating);
        // Erased only once the wallet is back as it was; if the animation stops earlier, the entry
        // is still there for RestoreWallets.
        shown->CurrencyDatas.erase(shown->CurrencyDatas.begin());
    }
}

void BundleRewardFromConfig::RestoreWallets(const RewardsAnimationCacheData& shown) {
    const auto hud = GameServices::GetService<IGlobalHud>();
    if (!hud) return;
    for (const auto& currency : shown.CurrencyDatas) {
        if (!currency.WasWalletShown) hud->HideWallet(currency.Credit);
        hud->SetWalletAutoUpdate(currency.Credit, currency.WasWalletAutoUpdating);
        // The grant came while updates were off and its animation may not have finished, so a
        // wallet that follows its balance is brought level here.
        if (currency.WasWalletAutoUpdating) hud->SyncWalletAmount(currency.Credit);
    }
}

Task<> BundleRewardCurrency::Give(std::function<void()> alongside) {
    // Holds the currency and the caller's own writes in one batch. Nothing here waits, so the
    // reward is given by the time the call returns.
    const WritesTogether together;
    GiveCurrency(quantity_, source_);
    if (alongside) alongside();
    return {};
}

void BundleRewardHardCurrency::GiveCurrency(int quantity, AnalyticsSourceType source) {
    Get<ICurrencyTracker>()->AddHardCurrency(quantity, AddCurrencyAnalyticsData(source));
}

void BundleRewardSoftCurrency::GiveCurrency(int quantity, AnalyticsSourceType source) {
    Get<ICurrencyTracker>()->AddSoftCurrency(quantity, AddCurrencyAnalyticsData(source));
}

}  // namespace vellmoor
