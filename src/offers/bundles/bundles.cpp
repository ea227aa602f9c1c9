#include "offers/bundles/bundles.h"

#include "analytics/analytics_event.h"
#include "offers/bundles/bundle_epoch.h"
#include "offers/purchases/iap_store.h"
#include "storage/writes_together.h"

namespace vellmoor {

namespace {

// "bundle_give_rewards", once a bundle's rewards were delivered.
struct BundleGiveRewardsEvent : NamedEvent<"bundle_give_rewards"> {
    explicit BundleGiveRewardsEvent(const QString& productId) : NamedEvent({{"bundle_id", productId}}) {}
};

}  // namespace

BasicBundle::BasicBundle(Ref<BundlesSave> save, Ref<IPurchaseStrategy> purchaseStrategy,
                         std::vector<Ref<IBundleReward>> rewards, QString productId)
    : save_(std::move(save)),
      productId_(std::move(productId)),
      purchaseStrategy_(std::move(purchaseStrategy)),
      rewards_(std::move(rewards)) {}

void BasicBundle::TryPurchase(PurchaseCallback callback) {
    purchaseStrategy_->TryPurchase(RefTo(this), std::move(callback));
}

Task<> BasicBundle::GiveRewards() {
    const Ref<BasicBundle> self = RefTo(this);
    // The bundle counts as bought in the same transaction as its first reward's grant, and is reported as given once
    // that grant is made, while the rewards are still being shown. A delivery that found no paid purchase gave nothing.
    bool isMarked = false;
    bool isReported = false;
    const auto markBought = [self, &isMarked] {
        if (std::exchange(isMarked, true)) return;
        self->SetWasPreviouslyPurchased();
    };
    const auto report = [this, &isMarked, &isReported] {
        if (isMarked && !std::exchange(isReported, true)) SendAnalytics<BundleGiveRewardsEvent>(productId_);
    };
    for (const Ref<IBundleReward>& reward : rewards_) {
        const Task<> giving = reward->Give(markBought);
        co_await Until([&giving, &isMarked] { return isMarked || giving.IsCompleted(); });
        report();
        co_await giving;
    }
    if (rewards_.empty()) markBought();
    report();
}

void BasicBundle::SetWasPreviouslyPurchased() {
    save_->SetBundleWasPreviouslyPurchased(productId_, true);
}

bool BasicBundle::WasPreviouslyPurchased() const {
    return save_->GetBundleWasPreviouslyPurchased(productId_);
}

ExpirableDecorator::ExpirableDecorator(Ref<IBundle> source, int validForSeconds, Ref<BundlesSave> save)
    : BundleDecorator(std::move(source)), validForSeconds_(validForSeconds), save_(std::move(save)) {}

bool ExpirableDecorator::ShouldBeActive() {
    return wrapee_->ShouldBeActive() && !IsExpired();
}

bool ExpirableDecorator::IsExpired() const {
    const QDateTime unlocked = save_->GetBundleLastUnlockTime(GetProductId());
    if (BundleEpoch::IsZero(unlocked)) return false;
    return BundleEpoch::ElapsedMilliseconds(unlocked) > qint64(validForSeconds_) * 1000;
}

int ExpirableDecorator::GetRemainingSecondsToExpire() const {
    return BundleEpoch::RemainingSeconds(save_->GetBundleLastUnlockTime(GetProductId()), validForSeconds_);
}

bool OnePurchaseOnlyDecorator::ShouldBeActive() {
    return wrapee_->ShouldBeActive() && !WasPreviouslyPurchased();
}

UnlockableDecorator::UnlockableDecorator(Ref<IBundle> source, std::function<bool()> showCondition,
                                         Ref<BundlesSave> save)
    : BundleDecorator(std::move(source)), showCondition_(std::move(showCondition)), save_(std::move(save)) {}

bool UnlockableDecorator::ShouldBeActive() {
    return wrapee_->ShouldBeActive() && IsUnlocked();
}

bool UnlockableDecorator::IsUnlocked() {
    const bool holds = showCondition_();
    const QString id = GetProductId();
    if (holds && !save_->GetBundleIsUnlocked(id)) {
        // Both or neither: an unlock saved without its time would read as long expired.
        const WritesTogether together;
        save_->SetBundleIsUnlocked(id, true);
        save_->SetBundleLastUnlockTime(id, BundleEpoch::UtcNow());
    }
    // The condition's word, not the saved flag: a bundle whose condition stops holding is hidden again.
    return holds;
}

void IAPPurchaseStrategy::TryPurchase(Ref<IBundle> bundle, PurchaseCallback callback) {
    store_->BuyProduct(bundle->GetProductId(), [bundle, callback](bool succeeded, PurchaseFailureReason reason) {
        // By now the purchase is counted as paid and not delivered, which the delivery settles.
        if (succeeded) bundle->GiveRewards();
        if (callback) callback(succeeded, EnumName(reason));
    });
}

Task<Ref<BundleService>> BundleService::Create(Ref<IBundleFactory> factory, Ref<IDatabaseProvider> provider) {
    const Ref<BundlesSave> save = co_await BundlesSave::Create(provider);
    std::map<QString, Ref<IBundle>> bundles = factory->CreateBundles(save);
    std::vector<QString> ids;
    for (const auto& [id, bundle] : bundles) ids.push_back(id);
    save->InitializeBundlesSave(ids);
    co_return Ref<BundleService>(new BundleService(save, std::move(bundles)));
}

Ref<IBundle> BundleService::GetBundleById(const QString& productId) const {
    const auto bundle = bundles_.find(productId);
    if (bundle != bundles_.end()) return bundle->second;
    BundlesSave::LogMissingBundle(productId);
    return nullptr;
}

}  // namespace vellmoor
