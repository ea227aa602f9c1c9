/*
 * Builds each offer bundle as a purchasable core wrapped in decorators that decide when it is on
 * offer. CreateBundles fetches a bundle's config, picks the starter or the struggle build, and
 * keys the result by product id. The bundles share one BundlesSave. Unlock conditions read a cache
 * held by the support service, so their answers are only as fresh as its last update.
 */
#include "offers/bundles/bundle_factory.h"

#include "core/game_services.h"
#include "core/tools/text_tools.h"
#include "offers/bundles/bundle_epoch.h"
#include "offers/bundles/bundle_rewards.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/i_bundle_support_service.h"
#include "storage/writes_together.h"

namespace vellmoor {

ReUnlockableWithExpirationDecorator::ReUnlockableWithExpirationDecorator(Ref<IBundle> source,
                                                                         std::function<bool()> showCondition,
                                                                         int validForSeconds, Ref<BundlesSave> save)
    : BundleDecorator(std::move(source)),
      showCondition_(std::move(showCondition)),
      validForSeconds_(validForSeconds),
      save_(std::move(save)) {}

// Not a pure query: it opens a new window when none is running or the last one was bought,
// provided the condition holds. While an unbought window runs, the condition is not asked, so its
// turning false does not cut the window short.
bool ReUnlockableWithExpirationDecorator::ShouldBeActive() {
    if (WasPreviouslyPurchased() || !HasValidDuration()) {
        if (!showCondition_()) return false;
        const QString id = GetProductId();
        // The time and the cleared purchase mark belong in one batch: with the time alone stored,
        // the bundle would still read as purchased and a later call could open yet another window.
        const WritesTogether together;
        save_->SetBundleLastUnlockTime(id, BundleEpoch::UtcNow());
        save_->SetBundleWasPreviouslyPurchased(id, false);
        // The new window counts as not shown yet.
        Get<IBundleSupportService>()->ResetVisualized(id);
    }
    return wrapee_->ShouldBeActive();
}

bool ReUnlockableWithExpirationDecorator::HasValidDuration() const {
    const QDateTime unlocked = save_->GetBundleLastUnlockTime(GetProductId());
    if (BundleEpoch::IsZero(unlocked)) return false;
    // Widened before multiplying, since int milliseconds overflow past about 24.8 days. The end is
    // exclusive: a 3600 second window holds at 3,599,999 ms and is over at 3,600,000.
    return BundleEpoch::ElapsedMilliseconds(unlocked) < qint64(validForSeconds_) * 1000;
}

int ReUnlockableWithExpirationDecorator::GetRemainingSecondsToExpire() const {
    // Truncated to whole seconds, so it reads 0 in the last fraction of a second while the window
    // is still open, and turns negative a full second after the end.
    return BundleEpoch::RemainingSeconds(save_->GetBundleLastUnlockTime(GetProductId()), validForSeconds_);
}

namespace {

const OfferBundlesUnlockPersistenceCache& UnlockCache() {
    return Get<IBundleSupportService>()->GetUnlockPersistenceCache();
}

Ref<IBundle> CreateBasic(OfferBundle bundle, Ref<BundlesSave> save, Ref<IAPStore> store, AnalyticsSourceType source,
                         AnalyticsSourceType chestSource) {
    std::vector<Ref<IBundleReward>> rewards{std::make_shared<BundleRewardFromConfig>(bundle, source, chestSource)};
    return std::make_shared<BasicBundle>(save, std::make_shared<IAPPurchaseStrategy>(std::move(store)),
                                         std::move(rewards), OfferBundleNames::GetProductName(bundle));
}

}  // namespace

bool StarterBundleCreator::UnlockCondition() {
    return UnlockCache().CanUnlockStarterBundle;
}

Ref<IBundle> StarterBundleCreator::Create(Ref<BundlesSave> save, Ref<IAPStore> store, const OfferBundleConfig& config) {
    const Ref<IBundle> basic = CreateBasic(OfferBundle::Starter, save, std::move(store), Source, ChestSource);
    // Each decorator wraps the one before, so the one-purchase rule is outermost and the basic
    // bundle innermost.
    const auto unlockable = std::make_shared<UnlockableDecorator>(basic, UnlockCondition, save);
    const auto expirable = std::make_shared<ExpirableDecorator>(unlockable, config.AvailabilityEpochTime(), save);
    return std::make_shared<OnePurchaseOnlyDecorator>(expirable);
}

bool StruggleBundlesCreator::UnlockCondition(OfferBundle bundle) {
    const OfferBundlesUnlockPersistenceCache& cache = UnlockCache();
    if (!cache.CanUnlockAnyStruggleBundle) return false;
    // Equality, not "at least": a bundle aimed at world 3 cannot open once the reached world is 4.
    return cache.TobrenHighscore.ReachedWorld == OfferBundleNames::GetTargetWorldForStruggleBundle(bundle);
}

Ref<IBundle> StruggleBundlesCreator::CreateStruggle(OfferBundle bundle, Ref<BundlesSave> save, Ref<IAPStore> store,
                                                    const OfferBundleConfig& config) {
    const Ref<IBundle> basic = CreateBasic(bundle, save, std::move(store), Source, ChestSource);
    // The bundle is captured by value, as the decorator keeps this function after the call
    // returns.
    return std::make_shared<ReUnlockableWithExpirationDecorator>(
        basic, [bundle] { return UnlockCondition(bundle); }, config.AvailabilityEpochTime(), save);
}

std::map<QString, Ref<IBundle>> BundleFactory::CreateBundles(Ref<BundlesSave> save) {
    std::map<QString, Ref<IBundle>> bundles;
    for (const OfferBundle bundle : OfferBundleNames::All()) {
        // The library has logged the bundle that it lacks; the others are offered all the same.
        const Ref<const OfferBundleConfig> config = bundleSupportService_->GetBundleConfig(bundle);
        if (!config) continue;
        const Ref<IBundle> built = bundle == OfferBundle::Starter
                                       ? StarterBundleCreator::Create(save, hvShop_, *config)
                                       : StruggleBundlesCreator::CreateStruggle(bundle, save, hvShop_, *config);
        // The map orders by product id, whatever order the bundles were built in.
        bundles[built->GetProductId()] = built;
    }
    return bundles;
}

// Asking ShouldBeActive can open a struggle bundle's window, so printing the state may write to
// the save.
QString StateString(IBundle& bundle) {
    const auto yesNo = [](bool value) { return value ? WrapColor("Yes", "green") : WrapColor("No", "red"); };
    return bundle.GetProductId() + "\nActive: " + yesNo(bundle.ShouldBeActive()) +
           "\nExpire In seconds: " + WrapColor(QString::number(bundle.GetRemainingSecondsToExpire()), "cyan") +
           "\nWas Purchased: " + yesNo(bundle.WasPreviouslyPurchased());
}

}  // namespace vellmoor
