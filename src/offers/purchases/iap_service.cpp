/*
 * Sells items for real money: it turns an item type into a store product id, passes the buy to the
 * purchase store, and grants the item's currencies when the store delivers the purchase.
 * InitAndGetHvShop must run first, since it sets the database, the item config, the store and the
 * load of the saved row. A purchase leaves through PurchaseIap and comes back through
 * ProcessPurchase, which calls writeAlong so that the store's own record changes with the grant.
 * The price and discount methods read the store's product list and fall back when a product is
 * absent.
 */
#include "offers/purchases/iap_service.h"

#include "offers/piggybank/piggy_bank_config.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/constants/ads_constants.h"
#include "core/logging/i_logger.h"
#include "core/tools/text_tools.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "offers/ads/i_ads_service.h"
#include "offers/bundles/offer_bundle.h"
#include "platform/assets/asset_types.h"
#include "platform/async/time.h"
#include "platform/services/currency.h"
#include "platform/text/format.h"
#include "storage/i_persistent_data.h"
#include "storage/writes_together.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

REGISTER_ASSETS(IAPConfig);

namespace {

constexpr auto kRestoreTag = "Restore Purchase";

QString TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Matches on the enum's name as text, and the first of two entries for one type wins.
std::optional<IapItemRemoteConfigEntry> IAPItem::GetRemoteConfigForIap(IAPType type) {
    const QString name = EnumName(type);
    for (const IapItemRemoteConfigEntry& entry :
         RemoteConfigGetter::GetOrDefault<IapItemsRemoteConfig>().IapItemsRemoteData) {
        if (entry.IapType == name) return entry;
    }
    return std::nullopt;
}

bool IAPItem::HasActiveDiscount() const {
    const auto entry = GetRemoteConfigForIap(ItemType);
    return entry && entry->HasActiveDiscount;
}

bool IAPItem::ContainsId(const QString& productId) const {
    return std::ranges::find(possibleIds, productId) != possibleIds.end();
}

// Unlike GetItemId, this does not check the remote id against possibleIds.
// GetActiveDiscountPercentage uses it as the price to measure from, and there an empty or unknown
// id finds no product and gives no discount.
QString IAPItem::GetFullPriceItemId() const {
    if (const auto entry = GetRemoteConfigForIap(ItemType)) return entry->FullPriceItemId;
    return possibleIds.empty() ? QString() : possibleIds.front();
}

// With possibleIds {a, b}, a remote id of b sells b, while a remote id of c, or no entry at all,
// sells a. With no possible ids the result is an empty string, which AvailableProduct turns into
// no product.
QString IAPItem::GetItemId() const {
    const QString fallback = possibleIds.empty() ? QString() : possibleIds.front();
    const auto entry = GetRemoteConfigForIap(ItemType);
    if (!entry) return fallback;
    if (!ContainsId(entry->IapItemId)) {
        // Once a run for each type: prices are asked for every frame a card shows.
        static QSet<int> reported;
        if (reported.contains(static_cast<int>(ItemType))) return fallback;
        reported.insert(static_cast<int>(ItemType));
        LogError(LoggerTags::Iap, "The remote IapItems sells " + entry->IapItemId + " for " + EnumName(ItemType) +
                                      ", which is none of its products; " + fallback + " is sold instead");
        return fallback;
    }
    return entry->IapItemId;
}

Ref<const IAPItem> IAPConfig::ItemOf(IAPType type) const {
    for (const Ref<IAPItem>& item : iapItems) {
        if (item && item->ItemType == type) return item;
    }
    return nullptr;
}

// The table is used as a single row: rows past the first are ignored. A fresh row takes Id 1 and
// reaches the database with the InsertData of a later change.
Task<IAPDAO> GetIAPData() {
    const auto rows = co_await GameDatabase()->ReadQuery<IAPDAO>("SELECT * FROM IAPDAO");
    if (!rows.empty()) co_return rows.front();
    co_return IAPDAO{.Id = 1, .ClaimedPreRegisterBonus = false, .Purchases = 0};
}

bool IAPService::IsBundleProduct(const QString& productId) {
    return OfferBundleNames::IsBundle(productId);
}

bool IAPService::IsPiggyBankProduct(const QString& productId) {
    return PiggyBankSystemConfig::IsPiggyBankProduct(productId);
}

Task<Ref<IAPStore>> IAPService::InitAndGetHvShop(Ref<IAnalytics> analytics, Ref<IDatabaseProvider> provider,
                                                 Ref<IDatabaseService> databaseService, Ref<IBillingSdk> billing) {
    const auto configLoad = BundleResources::LoadAssetAsync<IAPConfig>("hv-config", "IAPConfig");
    iapDatabase_ = databaseService->GetDatabase();
    iapConfig_ = co_await configLoad;
    if (!iapConfig_) LogError(LoggerTags::Iap, "IAP Config is null");
    // Kept as a task and not awaited, so the store is created without waiting for the row. It must
    // be assigned before the store exists, because a purchase delivered early awaits it in
    // ProcessPurchase.
    iapDataLoad_ = LoadIapData();
    // The store keeps this callback and the service keeps the store, so a strong reference here
    // would make a cycle that frees neither.
    const std::weak_ptr<IAPService> self = RefTo(this);
    hvShop_ = IAPStore::Create(
        std::move(analytics),
        [self](BillingProduct product, std::function<void()> writeAlong) -> Task<> {
            if (const auto service = self.lock()) return service->ProcessPurchase(std::move(product), writeAlong);
            return {};
        },
        std::move(provider), std::move(billing));
    co_return hvShop_;
}

Task<> IAPService::LoadIapData() {
    iapData_ = co_await GetIAPData();
}

void IAPService::PurchaseIap(IAPType type, PurchaseCallback callback, IAPTransactionData transactionData) {
    const auto refuse = [&](PurchaseFailureReason reason) {
        if (callback) callback(false, reason);
    };
    if (!iapConfig_) {
        LogError(LoggerTags::Iap, "IAP Config is null");
        return refuse(PurchaseFailureReason::ProductUnavailable);
    }
    const auto item = iapConfig_->ItemOf(type);
    if (!item) {
        LogError(LoggerTags::Iap, Format("No iapItem found for itemType {0} on iapConfig", type));
        return refuse(PurchaseFailureReason::ProductUnavailable);
    }
    if (!hvShop_) return refuse(PurchaseFailureReason::PurchasingUnavailable);
    // Stored only once the checks above have passed, and read by GiveIapItemCredits when the
    // purchase is delivered, to name the source of hard currency in analytics.
    lastIapTransactionData_ = transactionData;
    const QString productId = item->GetItemId();
    const std::weak_ptr<IAPService> self = RefTo(this);
    hvShop_->BuyProduct(productId, [self, productId, callback](bool succeeded, PurchaseFailureReason reason) {
        const auto service = self.lock();
        if (!service) return;
        // The store already has it: a non-consumable is restored, and counts as bought. Anything else was not paid.
        if (!succeeded && reason == PurchaseFailureReason::DuplicateTransaction &&
            service->hvShop_->IsNonConsumable(productId)) {
            // The restore queues the bought products again, and the store grants those it has no
            // record of. The callback below then gets true while the reason stays
            // DuplicateTransaction.
            service->RestorePurchases(false, {});
            succeeded = true;
        }
        LogInfo(LoggerTags::Iap,
                Format(kSuccessfulMessageLog, succeeded, reason, FormatDate(Time::UtcNow(), kLogTimeFormat)));
        if (callback) callback(succeeded, reason);
    });
}

Task<> IAPService::ProcessPurchase(BillingProduct product, std::function<void()> writeAlong) {
    // A purchase left from the last run may come while the game is still starting.
    co_await Until([] {
        return GameServices::GetService<IAdsService>() && GameServices::GetService<ICredits>() &&
               GameServices::GetService<IPersistentData>();
    });
    // IncrementIAPPurchase changes iapData_, which is empty until this load ends.
    co_await iapDataLoad_;

    const QString id = product.id;
    const bool isBundle = IsBundleProduct(id);
    if (isBundle || IsPiggyBankProduct(id)) {
        {
            // The count, the pending purchase and the store's record go into one WritesTogether
            // scope, with no co_await inside. Moving writeAlong out would separate noting that the
            // purchase is owed from removing the store's record of it.
            const WritesTogether together;
            IncrementIAPPurchase();
            IncrementPendingPurchase(id);
            writeAlong();
        }
        LogInfo(PackageLogTags::IAP,
                id + (isBundle ? " is a bundle, handled by the offer bundles structure"
                               : " is a piggy bank purchase, handled by its own service's structure"));
        co_return;
    }
    if (!iapConfig_) {
        LogError(PackageLogTags::IAP, "IAPConfig not found! Invalid ProcessPurchase");
        co_return;
    }
    Ref<const IAPItem> item;
    for (const Ref<IAPItem>& candidate : iapConfig_->iapItems) {
        // Any of the item's possible ids counts, not just the one GetItemId names now, so a
        // purchase made under a discount id still finds its item after the remote config has
        // changed.
        if (candidate && candidate->ContainsId(id)) {
            item = candidate;
            break;
        }
    }
    if (!item) {
        LogError(PackageLogTags::IAP, "No item of the IAPConfig holds the product " + id + "; nothing is granted");
        co_return;
    }
    const bool grantsNoAds = std::ranges::any_of(
        item->itemCurrencies, [](const IAPItemCurrency& entry) { return entry.CurrencyId == Credits::NoAds; });
    {
        const WritesTogether together;
        IncrementIAPPurchase();
        GiveIapItemCredits(*item);
        writeAlong();
    }
    // Raised after the scope has closed, so whatever reacts to these two calls runs when the grant
    // and writeAlong are done.
    if (grantsNoAds) OnNoAdsPurchased();
    OnPurchased();
}

// NoAds and gifts ignore CurrencyQuantity: a gift entry with a quantity of 5 still adds 1. An
// entry that matches none of the branches adds nothing.
void IAPService::GiveIapItemCredits(const IAPItem& item) {
    const auto credits = Get<ICredits>();
    for (const IAPItemCurrency& entry : item.itemCurrencies) {
        const Credits credit = entry.CurrencyId;
        if (credit == Credits::NoAds) {
            Get<IAdsService>()->SetAdsPermanentlyBlocked();
        } else if (credit == Credits::SoftCurrency) {
            credits->AddCredits(credit, entry.CurrencyQuantity, "IAP");
        } else if (credit == Credits::HardCurrency) {
            if (const auto tracker = GameServices::GetService<ICurrencyTracker>()) {
                const PurchaseOfferLocation location = lastIapTransactionData_.OfferLocation;
                const AnalyticsSourceType source =
                    location == PurchaseOfferLocation::NoScRunPopup ? AnalyticsSourceType::NoScRunPopup
                    : location == PurchaseOfferLocation::StoreItem  ? AnalyticsSourceType::StoreItem
                                                                    : AnalyticsSourceType::Iap;
                tracker->AddCurrency(entry.CurrencyQuantity, Credits::HardCurrency, AddCurrencyAnalyticsData(source));
            } else {
                credits->AddCredits("HardCurrency", entry.CurrencyQuantity, "IAP");
            }
        } else if (IapConstants::IsGift(credit)) {
            credits->AddCredits(credit, 1, "IAP");
        }
        if (CreditAuthentication::HasAnyTrinket()) Get<IAdsService>()->AddInterstitialBlock(AdsConstants::NoAdsBlock);
    }
}

// Dereferences iapData_ unchecked, so the caller must have awaited iapDataLoad_, as
// ProcessPurchase does. The whole row is written, with ClaimedPreRegisterBonus as it stands in the
// copy.
void IAPService::IncrementIAPPurchase() {
    ++iapData_->Purchases;
    iapDatabase_->InsertData(*iapData_);
}

// The product id itself is the key in the persistent data. Two purchases of one bundle before its
// delivery leave a count of 2, so neither is lost.
void IAPService::IncrementPendingPurchase(const QString& productId) {
    const auto data = Get<IPersistentData>();
    data->SetValue(productId, data->GetValue<int>(productId, 0) + 1);
}

Ref<const IIapItemProvider> IAPService::GetIapData(IAPType type) const {
    return iapConfig_ ? iapConfig_->ItemOf(type) : nullptr;
}

// Finds only products on sale now. The store's list is empty until it is enabled, so the price and
// discount queries fall back until then.
std::optional<BillingProduct> IAPService::AvailableProduct(const QString& productId) const {
    if (!hvShop_ || productId.isEmpty()) return std::nullopt;
    for (const BillingProduct& product : hvShop_->GetAllAvailableProducts()) {
        if (product.id == productId) return product;
    }
    return std::nullopt;
}

std::optional<BillingProduct> IAPService::GetIapProduct(IAPType type) const {
    const auto item = iapConfig_ ? iapConfig_->ItemOf(type) : nullptr;
    return item ? AvailableProduct(item->GetItemId()) : std::nullopt;
}

QString IAPService::GetLocalizedPriceForIap(IAPType type) const {
    const auto product = GetIapProduct(type);
    if (!product || !product->hasMetadata) return Localize("purchase.buy");
    return product->localizedPriceString;
}

QString IAPService::GetLocalizedPriceForIapSmallCurrencySymbol(IAPType type) const {
    const auto product = GetIapProduct(type);
    if (!product || !product->hasMetadata) return Localize("purchase.buy");
    // The symbol of the product's own currency, before the number: the player's region may use another.
    const QString code = product->isoCurrencyCode;
    return WrapSizeInPercentage(Currency::SymbolOrCode(code), kCurrencySymbolSizePercentage) +
           product->localizedPrice.ToText(Currency::Decimals(code));
}

// The remote flag alone is not enough: the store's prices must show a reduction too, so a flag set
// on equally priced products shows nothing.
bool IAPService::HasActiveDiscount(IAPType type) const {
    const auto item = iapConfig_ ? iapConfig_->ItemOf(type) : nullptr;
    if (!item || !item->HasActiveDiscount()) return false;
    return GetActiveDiscountPercentage(type) > Decimal{};
}

// The result is a fraction, not a number out of 100: a full price of 10 and a discounted price of
// 7.50 give 1 - 0.75 = 0.25. Zero stands for no discount.
Decimal IAPService::GetActiveDiscountPercentage(IAPType type) const {
    const auto item = iapConfig_ ? iapConfig_->ItemOf(type) : nullptr;
    if (!item || !item->HasActiveDiscount()) return {};
    const auto full = AvailableProduct(item->GetFullPriceItemId());
    const auto discounted = AvailableProduct(item->GetItemId());
    // Offline, or with either product off sale, there is no discount to show.
    if (!full || !discounted || !full->hasMetadata || !discounted->hasMetadata) return {};
    // This also guards the division below: with prices of zero or more, a full price of 0 cannot
    // get past it.
    if (full->localizedPrice <= discounted->localizedPrice) return {};
    return Decimal::FromInt(1) - discounted->localizedPrice / full->localizedPrice;
}

PictureRef IAPService::GetIapImage(IAPType type) const {
    const auto item = iapConfig_ ? iapConfig_->ItemOf(type) : nullptr;
    return item ? item->ItemIcon : PictureRef();
}

void IAPService::ResetRestorePurchaseCache() {
    if (hvShop_) hvShop_->ResetPurchasedNonConsumableProducts();
}

// Success means that the store found a bought non-consumable and queued it, not that its grant has
// finished. With no store the callback gets false at once.
void IAPService::RestorePurchases(bool openConfirmationPopup, std::function<void(bool)> callback) {
    if (!hvShop_) {
        if (callback) callback(false);
        return;
    }
    const std::weak_ptr<IAPService> self = RefTo(this);
    hvShop_->RestorePurchases([self, openConfirmationPopup, callback](bool succeeded, PurchaseFailureReason) {
        if (callback) callback(succeeded);
        const auto service = self.lock();
        if (succeeded && service) {
            service->OnRestorePurchase();
            if (openConfirmationPopup) service->ShowRestoreConfirmation();
        }
        LogInfo(kRestoreTag, "Restore Purchase:" + TrueOrFalse(succeeded));
    });
}

Task<> IAPService::ShowRestoreConfirmation() {
    // From the settings' going to the confirmation's coming, a tap would start a change of screen over which the
    // confirmation could not open.
    const TouchBlockedScope blocked("showing the restored purchases");
    co_await Get<IScreenFlowController>()->PopTopPopup();
    co_await GenericInfoPopupGraphics::Open(Localize(kPopupRestoreSuccessLocaleKey));
}

void IAPService::SetPreRegisterBonusClaimed() {
    StorePreRegisterBonusClaimed();
}

// Changes the shared copy and not a fresh read of the row, so a purchase count raised in the
// meantime is kept.
Task<> IAPService::StorePreRegisterBonusClaimed() {
    co_await iapDataLoad_;
    iapData_->ClaimedPreRegisterBonus = true;
    iapDatabase_->InsertData(*iapData_);
}

Task<bool> IAPService::HasClaimPreRegister() {
    co_await iapDataLoad_;
    co_return iapData_->ClaimedPreRegisterBonus;
}

}  // namespace vellmoor
