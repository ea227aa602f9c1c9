#include "offers/bundles/ui/offer_bundle_accesses_controller.h"

#include <QPointer>

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "core/logging/verbose_log.h"
#include "core/time/epoch.h"
#include "core/tools/text_tools.h"
#include "offers/bundles/i_bundle_service.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/bundles/offer_bundle_events.h"
#include "offers/bundles/ui/offer_bundle_popup_graphics.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "platform/system/application.h"
#include "storage/i_persistent_data.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

REGISTER_QML_TYPES(OfferBundleAccessGraphics, OfferBundleAccessesController);

namespace {

constexpr auto kTag = "Bundles";

void LogBundles(const QString& message) {
    VerboseLog::TryLog(VerboseLoggingGroup::Bundles, kTag, message);
}

}  // namespace

void OfferBundleAccessGraphics::OnCreate() {
    bundleId_ = ParseEnum<vellmoor::OfferBundle>(offerBundle).value_or(vellmoor::OfferBundle::None);
    if (bundleId_ == vellmoor::OfferBundle::None)
        throw Error("An offer bundle's button names no bundle: \"" + offerBundle + "\"");
    visualsHolder->setVisible(false);
    openPopupButton->OnClick.Subscribe(this, [this] {
        if (!opening_.IsRunning()) opening_ = Start(OpenPopupFromButton());
    });
    // Without the bundles' service, as while the game is still starting, no bundle is ever offered.
    if (const auto bundles = GameServices::GetService<IBundleService>())
        bundle_ = bundles->GetBundleById(OfferBundleNames::GetProductName(bundleId_));
    Application::OnPause.Subscribe(this, [this](bool isPaused) {
        if (!isPaused) EvaluateStateAndRestartCooldown();
    });
}

void OfferBundleAccessGraphics::OnDestroy() {
    tweenManager_.StopAllTweens();
}

void OfferBundleAccessGraphics::Log(const QString& message) const {
    LogBundles(WrapColor(EnumName(bundleId_), "cyan") + ": " + message);
}

bool OfferBundleAccessGraphics::MayPushPopup() const {
    // A push onto a screen that is leaving is refused; what was to open waits for the next visit.
    return !IsDestroyed() && !Get<IScreenFlowController>()->IsInTransition();
}

Routine OfferBundleAccessGraphics::ProcessPopupAccessAndTryRestore() {
    const auto data = Get<IPersistentData>();
    if (!bundle_) {
        // A bundle that the library lacks cannot be given: a paid count for it is kept, and said.
        const QString productId = OfferBundleNames::GetProductName(bundleId_);
        if (GameServices::GetService<IBundleService>() && data->GetValue<int>(productId, 0) > 0)
            LogError(LoggerTags::Bundles, productId + " was paid for, but the bundle library lacks it: not given");
        co_return;
    }
    const QString productId = bundle_->GetProductId();
    const int pending = data->GetValue<int>(productId, 0);
    if (pending < 0) data->SetValue(productId, 0);
    // A paid bundle is given first; its button waits for the next visit.
    if (pending > 0) co_return co_await GiveAlreadyPurchasedBundle();
    co_await TryShowAndOpenPopup();
}

Routine OfferBundleAccessGraphics::GiveAlreadyPurchasedBundle() {
    if (!MayPushPopup()) co_return;
    Log("Giving a bundle that was paid for but never delivered");
    // Neither a touch nor the back key may close the popup or skip the chests while the rewards are given.
    const TouchBlockedScope blocked("OfferBundleAccessGraphics::GiveAlreadyPurchasedBundle");
    const Lifetime backKeyLock("OfferBundleAccessGraphics::GiveAlreadyPurchasedBundle");
    Get<IScreenFlowController>()->LockBackButton(backKeyLock);

    const auto closed = std::make_shared<bool>(false);
    co_await OfferBundlePopupGraphics::Open(bundleId_, [closed] { *closed = true; }, true);
    co_await Seconds(RestoreBundleOpenPopupAndGiveRewardDelay);
    bundle_->SetWasPreviouslyPurchased();
    co_await bundle_->GiveRewards();
    SendAnalytics<AnalyticsEventBundlePurchased>(bundleId_, bundle_->GetRemainingSecondsToExpire(),
                                                 Get<IBundleSupportService>()->GetPricesAndDiscount(bundleId_));
    // The reward's word closes the popup; one that never opened has nothing to wait for.
    co_await Until([closed, id = bundleId_] {
        return *closed ||
               !Get<IScreenFlowController>()->IsPopupOpen(OfferBundlePopupGraphics::GetOfferBundleSceneName(id));
    });
}

Routine OfferBundleAccessGraphics::TryShowAndOpenPopup() {
    const auto config = Get<IBundleSupportService>()->GetBundleConfig(bundleId_);
    if (!config || !config->Active()) {
        Log("Hiding based on remote config Active information");
        co_return;
    }
    if (!bundle_->ShouldBeActive()) {
        Log("Bundle should not be active. Might be locked or expired");
        co_return;
    }
    if (co_await Get<IBundleSupportService>()->WasVisualized(bundleId_)) {
        Show(true);
        co_return;
    }
    if (!MayPushPopup()) co_return;
    Log("Opening Popup");
    // The push begins before anything more is awaited, so the unlock is written only for a popup that shows.
    const Task<> popup = OfferBundlePopupGraphics::OpenAndWaitClosure(bundleId_);
    co_await ShowAccessStruggleBundleUnlockProcedures();
    co_await SendAnalytics<AnalyticsEventBundleUnlocked>(bundleId_);
    co_await popup;
    co_await Get<IBundleSupportService>()->SetVisualized(bundleId_);
    if (bundle_->ShouldBeActive()) Show(true);
}

Routine OfferBundleAccessGraphics::ShowAccessStruggleBundleUnlockProcedures() {
    const qint64 farthest = Epoch::Now() + bundle_->GetRemainingSecondsToExpire();
    Log("Setting farthest expiration to: " + Epoch::ToDateTime(farthest).toString(Qt::ISODate));
    const auto unlocks = Get<IStruggleBundleUnlockService>();
    co_await unlocks->SetFarthestBundleExpiration(Character::Swordsman, farthest);
    co_await unlocks->ResetWorldDefeatCount(Character::Swordsman);
    co_await Get<IBundleSupportService>()->UpdateUnlockPersistenceCache();
}

void OfferBundleAccessGraphics::Show(bool animate) {
    Log(QString("Showing Button with timer: %1").arg(bundle_->GetRemainingSecondsToExpire()));
    visualsHolder->setVisible(true);
    if (animate) {
        tweenManager_.StopAllTweens();
        visualsHolder->setScale(0);
        tweenManager_.DoScale(visualsHolder, 1, showDuration).SetEase(Ease::OutBack);
    }
    StartCountdown();
}

void OfferBundleAccessGraphics::Hide() {
    Log("Hiding button");
    const bool wasShown = IsShown();
    visualsHolder->setVisible(false);
    // The row closes the gap of the last button to go.
    if (wasShown) OnVisibilityChanged();
}

bool OfferBundleAccessGraphics::IsShown() const {
    return visualsHolder && visualsHolder->isVisible();
}

void OfferBundleAccessGraphics::StartCountdown() {
    countdownLabel->StartCountDown(std::max(0, bundle_->GetRemainingSecondsToExpire()), [this] { Hide(); });
}

void OfferBundleAccessGraphics::EvaluateStateAndRestartCooldown() {
    if (!bundle_) return;
    if (!bundle_->ShouldBeActive()) return Hide();
    // A hidden button stays hidden: only the processing shows one.
    if (IsShown()) StartCountdown();
}

Routine OfferBundleAccessGraphics::OpenPopupFromButton() {
    // The popup may close after this button has gone with its screen.
    const QPointer<OfferBundleAccessGraphics> self(this);
    const Ref<IBundle> bundle = bundle_;
    co_await OfferBundlePopupGraphics::Open(bundleId_, [self, bundle] {
        if (bundle->ShouldBeActive() || !self || ::vellmoor::IsDestroyed(self)) return;
        self->Hide();
    });
    co_await SendAnalytics<AnalyticsEventBundleViewed>(bundleId_);
}

void OfferBundleAccessesController::OnCreate() {
    allAccesses_ = {starterBundleAccessGraphics};
    allAccesses_.insert(allAccesses_.end(), struggleBundlesAccessGraphics.begin(), struggleBundlesAccessGraphics.end());
    for (OfferBundleAccessGraphics* access : allAccesses_)
        access->OnVisibilityChanged.Subscribe(this, &OfferBundleAccessesController::CheckAccessesAndUpdateIgnoreLayout);
}

Routine OfferBundleAccessesController::ProcessAllAccessesAndTryRestore() {
    for (OfferBundleAccessGraphics* access : allAccesses_) co_await access->ProcessPopupAccessAndTryRestore();
    CheckAccessesAndUpdateIgnoreLayout();
    isSetup_ = true;
}

bool OfferBundleAccessesController::HasVisibleAccess() const {
    return std::ranges::any_of(allAccesses_, [](const OfferBundleAccessGraphics* access) { return access->IsShown(); });
}

void OfferBundleAccessesController::CheckAccessesAndUpdateIgnoreLayout() {
    SetUseAutoLayout(HasVisibleAccess());
    OnVisibilityChanged();
}

}  // namespace vellmoor
