#include "store/ui/store_graphics.h"

#include <QScopeGuard>

#include "analytics/analytics_event.h"
#include "analytics/screen_events.h"
#include "content/archives/bundle_resources.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/game_constants.h"
#include "core/game_services.h"
#include "economy/credits.h"
#include "idle/i_timed_reward_service.h"
#include "offers/i_iap_service.h"
#include "platform/scene/stage.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "store/not_enough_hc_graphics.h"
#include "store/not_enough_sc_graphics.h"
#include "store/products/product_controller.h"
#include "store/purchase_popup_blessing_graphics.h"
#include "ui/hud/i_global_hud.h"
#include "ui/hud/i_lower_hud_service.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

constexpr double kFocusSeconds = 0.3;
constexpr double kFocusWatchSeconds = 0.5;
constexpr auto kProductsArchive = "store/products";

}  // namespace

Task<> StoreGraphics::Open(StoreAnchor focus, PurchaseOfferLocation offerLocationOverride) {
    // Until the store is pushed, no tap or back press may start another screen: its push would meet that one's
    // transition and fail.
    Lifetime opening;
    TouchBlockedScope blocked("Store opening");
    const auto flow = Get<IScreenFlowController>();
    // A player who has already set off for another screen goes there: a push now would meet its transition.
    if (flow->IsInTransition() && !isOpen_) co_return;
    flow->LockBackButton(opening);
    targetAnchor_ = focus;
    hasPendingFocus_ = true;
    ProductController::OfferLocationOverride = offerLocationOverride;
    const auto tutorials = Get<ITutorialService>();
    // The very first visit shows the chests, whatever it was opened for.
    if (!co_await tutorials->HasSeen(TutorialKey::FirstStoreAccessFocusOnChest)) {
        targetAnchor_ = StoreAnchor::ChestsSection;
        co_await tutorials->SetSeen(TutorialKey::FirstStoreAccessFocusOnChest);
    }
    if (isOpen_) co_return;
    isOpen_ = true;
    // A push that fails leaves no store behind, so a later Open tries again.
    auto reset = qScopeGuard([] { isOpen_ = false; });
    // The products and the chests that they name are read beside the frames, not in the one that makes the cards.
    co_await BundleResources::LoadAllAssetsAsync<ProductConfig>(kProductsArchive);
    // Meanwhile the player may have set off for another screen, which goes first.
    if (flow->IsInTransition()) co_return;
    co_await flow->PushScreen(Screens::StoreScene);
    reset.dismiss();
}

void StoreGraphics::OnCreate() {
    isOpen_ = true;
    SoundConstants::PlayUIBGM();
    Get<ITimedRewardService>()->UpdateServerSyncTime();
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { OnBackButtonAction(); });
    ProductController::OnTrasactionStarted.Subscribe(this, &StoreGraphics::LockStore);
    ProductController::OnTrasactionFinished.Subscribe(this, &StoreGraphics::UnlockStore);
    const auto purchases = Get<IIAPService>();
    purchases->OnPurchased.Subscribe(this, &StoreGraphics::UpdateTrinketsVisibility);
    purchases->OnRestorePurchase.Subscribe(this, &StoreGraphics::UpdateTrinketsVisibility);
    Get<IGlobalHud>()->SetupWallets({{Credits::SoftCurrency, true, true}, {Credits::HardCurrency, true, true}});
    transactionFeedback->setVisible(false);
    UpdateTrinketsVisibility();
    Start(BuildSections());
    Start(WatchFocus());
    SendAnalytics<AnalyticsEventStoreOpened>();
}

void StoreGraphics::OnDestroy() {
    isOpen_ = false;
    // A card that goes with the screen in the middle of a purchase must not leave the next screen locked.
    if (isLocked_) UnlockStore();
    if (const auto hud = GameServices::GetService<IGlobalHud>()) hud->HideAllWallets();
    ProductController::OfferLocationOverride = PurchaseOfferLocation::None;
    GameConstants::System::Cleanup();
    Get<IScreenFlowController>()->PopBackButtonAction(this);
}

Routine StoreGraphics::BuildSections() {
    // Not in the frame that makes the screen, which has enough to do.
    for (QQuickItem* section : sectionContents) {
        co_await NextFrame();
        section->setProperty("active", true);
    }
    areSectionsBuilt_ = true;
}

Routine StoreGraphics::WatchFocus() {
    co_await EndOfFrame();
    // A section lies where it will stay once all above it have their cards.
    co_await Until([this] { return areSectionsBuilt_; });
    co_await Seconds(kFocusWatchSeconds);
    while (isOpen_) {
        if (std::exchange(hasPendingFocus_, false)) FocusOnTargetAnchor(targetAnchor_);
        co_await Seconds(kFocusWatchSeconds);
    }
}

QQuickItem* StoreGraphics::GetAnchorRectTransform(StoreAnchor anchor) const {
    switch (anchor) {
        case StoreAnchor::TrinketsSection:
            return trinketsAnchor;
        case StoreAnchor::HardCurrencySection:
            return hcAnchor;
        case StoreAnchor::SoftCurrencySection:
            return scAnchor;
        case StoreAnchor::ChestsSection:
            return chestsAnchor;
        case StoreAnchor::ChestBannersSection:
            return chestBannersAnchor;
        case StoreAnchor::DailyOffersSection:
            return dailyOffersAnchor;
        default:
            throw Error(QStringLiteral("The store has no section %1").arg(static_cast<int>(anchor)));
    }
}

void StoreGraphics::FocusOnTargetAnchor(StoreAnchor anchor) {
    focus_.Kill();
    if (anchor == StoreAnchor::None) {
        sellingItemsScrollableView->SetOffset(0);
        return;
    }
    Stage::UpdateLayout();
    QQuickItem* target = GetAnchorRectTransform(anchor);
    // A hidden section (the trinkets, once all are owned) leaves the view where it is.
    if (!target->isVisible()) return;
    ScrollView* view = sellingItemsScrollableView;
    const qreal top = view->Offset() + view->mapFromItem(target, QPointF(0, 0)).y();
    const qreal to = std::clamp(top, 0.0, view->MaxOffset());
    focus_ = Tweens::Value(view, view->Offset(), to, kFocusSeconds, [view](double offset) { view->SetOffset(offset); });
}

void StoreGraphics::LockStore() {
    if (std::exchange(isLocked_, true)) return;
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->LockLowerHud();
    Get<IScreenFlowController>()->LockBackButton(backKeyLock_);
    transactionFeedback->setVisible(true);
}

void StoreGraphics::UnlockStore() {
    if (!std::exchange(isLocked_, false)) return;
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UnlockLowerHud();
    Get<IScreenFlowController>()->UnlockBackButton(backKeyLock_);
    transactionFeedback->setVisible(false);
}

void StoreGraphics::UpdateTrinketsVisibility() {
    if (CreditAuthentication::HasFullBlessingOrNoAds() || CreditAuthentication::HasAllTrinkets()) {
        for (QQuickItem* item : objectsToHideAllTrinkets) item->setVisible(false);
    }
    Stage::UpdateLayout();
}

void StoreGraphics::OnBackButtonAction() {
    CampaignScreen::Open(WorldFocusCriterion::LastSelected);
}

REGISTER_QML_TYPES(StoreGraphics);

// The other screens open the store and the popups it sells from through the shared openers.
[[maybe_unused]] const bool kOpens = StoreScreens::SetOpeners({
    .store = &StoreGraphics::Open,
    .hardCurrency = &NotEnoughHcGraphics::Open,
    .softCurrency = &NotEnoughScGraphics::Open,
    .blessing =
        [](const QString& archive, const QString& product, PurchaseOfferLocation location) {
            return PurchasePopupBlessingGraphics::Open(BundleResources::LoadAsset<ProductConfig>(archive, product),
                                                       location);
        },
});

}  // namespace vellmoor
