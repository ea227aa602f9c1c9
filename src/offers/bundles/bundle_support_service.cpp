/*
 * Answers what the offers need to know about a bundle: whether it was shown, what it costs,
 * whether it was bought and when it can unlock. The product id ties the sources together, as it is
 * the key of both the database row and the store's product. Create waits for the config library,
 * so later config lookups need no waiting. The unlock values are copied from three other services
 * by UpdateUnlockPersistenceCache, which has to run before GetUnlockPersistenceCache gives current
 * answers.
 */
#include "offers/bundles/bundle_support_service.h"

#include "core/i_hero_progress.h"
#include "core/logging/logger_tags.h"
#include "core/logging/verbose_log.h"
#include "core/tools/text_tools.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "offers/purchases/iap_store.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "storage/i_database_service.h"

namespace vellmoor {

namespace {

void Verbose(OfferBundle bundle, const QString& message) {
    VerboseLog::TryLog(VerboseLoggingGroup::Bundles, LoggerTags::Bundles,
                       WrapColor(EnumName(bundle), "cyan") + ": " + message);
}

}  // namespace

Task<OfferBundleStateDao> OfferBundleStateDao::GetData(QString bundleId) {
    const auto row = co_await GameDatabase()->GetObjectOrDefault<OfferBundleStateDao>("OfferBundleId", bundleId);
    co_return row.value_or(OfferBundleStateDao{bundleId});
}

Task<Ref<BundleSupportService>> BundleSupportService::Create(Ref<IAPStore> store) {
    const Ref<BundleSupportService> service(new BundleSupportService(std::move(store)));
    service->offerBundleConfigsLibrary_ = co_await OfferBundleConfigsLibrary::LoadLibrary();
    // A failed load does not stop the service from being created. Shown flags and prices still
    // work, while GetBundleConfig returns null for every bundle.
    if (!service->offerBundleConfigsLibrary_)
        LogError(LoggerTags::Bundles, "The offer bundle library cannot be loaded");
    co_return service;
}

Task<bool> BundleSupportService::WasVisualized(OfferBundle bundle) {
    Verbose(bundle, "Checking Was Visualized");
    co_return (co_await OfferBundleStateDao::GetData(OfferBundleNames::GetProductName(bundle))).Visualized;
}

Task<> BundleSupportService::SetVisualized(OfferBundle bundle) {
    Verbose(bundle, "Setting Was Visualized");
    // Read first, so that a bundle without a row starts from a fresh one with this id; the insert
    // then stores the whole row under its primary key.
    OfferBundleStateDao row = co_await OfferBundleStateDao::GetData(OfferBundleNames::GetProductName(bundle));
    row.Visualized = true;
    co_await GameDatabase()->InsertData(row);
}

Task<> BundleSupportService::ResetVisualized(OfferBundle bundle) {
    return ResetVisualized(OfferBundleNames::GetProductName(bundle));
}

// The id is taken by value so that the coroutine owns it: the overload above passes a temporary
// and returns without waiting, so a reference could outlive it.
Task<> BundleSupportService::ResetVisualized(QString bundleId) {
    VerboseLog::TryLog(VerboseLoggingGroup::Bundles, LoggerTags::Bundles,
                       "Resetting Was Visualized with id: " + bundleId);
    co_await UpdateColumn<OfferBundleStateDao>("OfferBundleId", bundleId, "Visualized", false);
}

BundlePricesAndDiscount BundleSupportService::GetPricesAndDiscount(OfferBundle bundle) const {
    const QString id = OfferBundleNames::GetProductName(bundle);
    const QString fullPriceId = OfferBundleNames::GetNoDiscountProductName(bundle);
    std::optional<BillingProduct> regular;
    std::optional<BillingProduct> fullPrice;
    for (const BillingProduct& product : hvShop_->GetAllAvailableProducts()) {
        if (!regular && product.id == id) {
            regular = product;
        } else if (!fullPrice && product.id == fullPriceId) {
            fullPrice = product;
        }
    }
    if (!regular || !regular->hasMetadata) return BundlePricesAndDiscount::CreatePlaceholder();
    // Without its full-price twin the bundle shows its own price twice and no discount.
    if (!fullPrice || !fullPrice->hasMetadata) {
        return {regular->localizedPriceString, regular->localizedPriceString, Decimal()};
    }
    const Decimal one = Decimal::FromInt(1);
    // The ratio is the part of the full price still paid: 5 against 20 gives 0.25, so the discount
    // returned is 0.75. A full price of zero cannot be divided by, so it counts as ratio 1 and
    // discount 0.
    const Decimal ratio =
        fullPrice->localizedPrice == Decimal() ? one : regular->localizedPrice / fullPrice->localizedPrice;
    Verbose(bundle, QString("Regular Price: %1 | No Discount Price: %2 | PriceRatio: %3")
                        .arg(regular->localizedPrice.ToText(), fullPrice->localizedPrice.ToText(), ratio.ToText()));
    return {regular->localizedPriceString, fullPrice->localizedPriceString, one - ratio};
}

bool BundleSupportService::HasPurchasedIap(OfferBundle bundle) const {
    const QString id = OfferBundleNames::GetProductName(bundle);
    for (const BillingProduct& product : hvShop_->GetAllAvailableProducts()) {
        // A product that the store does not list reads as not bought, even if the save marks the
        // bundle as purchased.
        if (product.id == id) return product.HasReceipt();
    }
    return false;
}

void BundleSupportService::RaiseOnBundleRewardGivenEvent(OfferBundle bundle) {
    Verbose(bundle, "Raising RewardGiven Event");
    OnBundleRewardGiven(bundle);
}

Ref<const OfferBundleConfig> BundleSupportService::GetBundleConfig(OfferBundle bundle) const {
    if (!offerBundleConfigsLibrary_) return nullptr;
    return offerBundleConfigsLibrary_->GetConfig(bundle);
}

Task<> BundleSupportService::UpdateUnlockPersistenceCache() {
    Verbose(OfferBundle::None, "Updating Unlock Persistence Cache");
    // Keeps the service alive through the awaits below, since each result is stored in a member
    // after the coroutine resumes. The fields fill one by one, so a reader in between can see new
    // and old values together.
    const Ref<BundleSupportService> self = RefTo(this);
    unlockPersistenceCache_.CanUnlockStarterBundle =
        co_await Get<ITutorialService>()->HasSeen(TutorialKey::InventoryIntroduction);
    unlockPersistenceCache_.CanUnlockAnyStruggleBundle =
        co_await Get<IStruggleBundleUnlockService>()->CanUnlockAnyStruggleBundle(Character::Swordsman);
    unlockPersistenceCache_.TobrenHighscore =
        co_await Get<IHeroProgress>()->GetCharacterRunHighscore(Character::Swordsman);
}

}  // namespace vellmoor
