/*
 * Runs the two popups that offer a currency pack when the player can't pay, one for soft and one
 * for hard currency. Open stores the shortage and the callbacks in state that outlives a single
 * popup, then pushes the screen, whose first set-up picks a pack and hands it to a product card.
 * The card's result is kept, the popup closes, and AfterPurchaseAndClosure runs the callbacks.
 * When the soft-currency pack itself can't be afforded, the hard-currency popup opens next and
 * afterwards brings the soft-currency one back.
 */
#include "store/ui/not_enough_currency_graphics.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "economy/i_credits.h"
#include "platform/text/format.h"
#include "store/not_enough_hc_graphics.h"
#include "store/not_enough_sc_graphics.h"
#include "ui/hud/i_global_hud.h"
#include "ui/popups/loading_overlay_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

namespace {

Ref<ProductConfig> LoadPack(const QString& address) {
    const int slash = address.lastIndexOf('/');
    return BundleResources::LoadAsset<ProductConfig>(address.left(slash), address.mid(slash + 1));
}

// A pack for real money celebrates before its transaction ends, over the overlay, so the overlay is taken away where
// it lies rather than closed from the top.
Task<> RemoveLoadingOverlay() {
    co_await NextFrame();
    co_await UntilStill();
    co_await Get<IScreenFlowController>()->RemovePopup(Screens::LoadingOverlay);
}

// A null pack or one without a currency reward counts as 0, so GetDynamicProduct can compare packs
// without checks of its own.
int AmountOf(const Ref<ProductConfig>& pack) {
    const auto data = pack ? pack->GetRewardData<ProductCurrencyRewardData>() : nullptr;
    return data ? data->Amount() : 0;
}

}  // namespace

// Gives back the other action when one is empty, and an empty one when both are, so a caller can
// still test the result before calling it.
std::function<void()> ThenRun(std::function<void()> first, std::function<void()> next) {
    if (!first) return next;
    if (!next) return first;
    return [first = std::move(first), next = std::move(next)] {
        first();
        next();
    };
}

// The first pass finds the largest pack as a fallback, the second narrows it to the smallest that
// covers the lack. With packs of 80, 500 and 1200, a lack of 300 goes from 1200 to 500, while a
// lack of 2000 stays at 1200. Equal amounts keep the earlier pack, and an empty list gives null.
Ref<ProductConfig> NotEnoughCurrencyGraphics::GetDynamicProduct(const std::vector<Ref<ProductConfig>>& packs,
                                                                int amountLacked) {
    Ref<ProductConfig> chosen;
    for (const auto& pack : packs) {
        if (!chosen || AmountOf(pack) > AmountOf(chosen)) chosen = pack;
    }
    for (const auto& pack : packs) {
        if (AmountOf(pack) >= amountLacked && AmountOf(pack) < AmountOf(chosen)) chosen = pack;
    }
    return chosen;
}

void NotEnoughCurrencyGraphics::AwakeFirstSetup() {
    std::vector<Ref<ProductConfig>> packs;
    for (const QString& address : dynamicProducts) {
        if (auto pack = LoadPack(address)) packs.push_back(std::move(pack));
    }
    // Needs remainingValue_ already set, which is why both popups write it before they push their
    // screen.
    offeredProduct_ = GetDynamicProduct(packs, remainingValue_);
    if (hintLabel && !hintLocale.isEmpty()) hintLabel->SetKey(hintLocale, LocalizeAmount(remainingValue_));
    productController->SetOfferLocation(OfferLocation());
    if (offeredProduct_) {
        productController->Setup(offeredProduct_);
    } else {
        LogError(LoggerTags::Store, QString(metaObject()->className()) + " has no pack to offer");
    }
    Get<IGlobalHud>()->SetupWallets({{Credits::SoftCurrency}, {Credits::HardCurrency}});
}

void NotEnoughCurrencyGraphics::CloseablePopupAfterOpeningSetup() {
    Get<ITouchBlockerService>()->UnblockTouch();
    productController->OnPurchase.Subscribe(this, &NotEnoughCurrencyGraphics::OnPurchase);
}

// Backing out of the pack's own confirmation keeps the popup open.
void NotEnoughCurrencyGraphics::OnPurchase(ProductController*, ProductTransactionResult result) {
    if (result == ProductTransactionResult::OptOut) return;
    // Stored before Close, because AfterClosure reads it once the popup has gone.
    outcome_->result = result;
    Close();
}

void NotEnoughCurrencyGraphics::Cleanup() {
    // Tells OnDestroy that the closing steps ran, so that it leaves onClose_ alone.
    hasClosedItself_ = true;
    CloseablePopupGraphics::Cleanup();
}

void NotEnoughCurrencyGraphics::AfterClosure() {
    AfterPurchaseAndClosure(outcome_->result);
}

// A full-screen push takes the popup away without its closing steps: the gathered actions belong to no one now.
void NotEnoughCurrencyGraphics::OnDestroy() {
    CloseablePopupGraphics::OnDestroy();
    if (!hasClosedItself_) onClose_ = {};
}

void NotEnoughHcGraphics::Open(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                               std::function<void()> onClose, PurchaseOfferLocation offerLocation) {
    OpenAndUnblock(amountLacked, std::move(onPurchase), std::move(onClose), offerLocation);
}

Task<> NotEnoughHcGraphics::OpenAndUnblock(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                                           std::function<void()> onClose, PurchaseOfferLocation offerLocation) {
    // Touch stays blocked through the opening, and is released however this ends.
    const Lifetime opening("NotEnoughHcGraphics opening");
    Get<ITouchBlockerService>()->BlockTouch(opening);
    remainingValue_ = amountLacked;
    onPurchase_ = std::move(onPurchase);
    // None keeps the location of an earlier opening.
    if (offerLocation != PurchaseOfferLocation::None) offerLocation_ = offerLocation;
    co_await Push<NotEnoughHcGraphics>(Screens::NotEnoughHcPopup, {}, PopupTouch::LeaveDefaultKey);
    FollowTransactions();
    // Actions still waiting from an earlier opening run first, then the new one.
    onClose_ = ThenRun(std::move(onClose_), std::move(onClose));
    co_await Seconds(delayForOpeningAnimation);
}

void NotEnoughHcGraphics::FollowTransactions() {
    // Replacing the Lifetime ends the subscriptions of an earlier opening, so one transaction does
    // not open two overlays.
    overlayFollowing_ = std::make_unique<Lifetime>("NotEnoughHcGraphics transactions");
    ProductController::OnTrasactionStarted.Subscribe(*overlayFollowing_, [] {
        Get<ITouchBlockerService>()->BlockTouch();
        LoadingOverlayGraphics::Open("");
    });
    ProductController::OnTrasactionFinished.Subscribe(*overlayFollowing_, [] {
        Get<ITouchBlockerService>()->UnblockTouch();
        RemoveLoadingOverlay();
    });
}

void NotEnoughHcGraphics::StopFollowingTransactions() {
    overlayFollowing_.reset();
}

void NotEnoughHcGraphics::CloseablePopupAfterOpeningSetup() {
    NotEnoughCurrencyGraphics::CloseablePopupAfterOpeningSetup();
}

void NotEnoughHcGraphics::AfterPurchaseAndClosure(ProductTransactionResult result) {
    if (onPurchase_) onPurchase_(result);
    // Emptied before the call, so an action that opens the popup again can add its own without
    // this one running twice.
    if (const auto onClose = std::exchange(onClose_, {})) onClose();
    StopFollowingTransactions();
}

void NotEnoughHcGraphics::OnDestroy() {
    // Asked before the base class tears down. A popup that closes itself keeps following until
    // AfterPurchaseAndClosure has run the callbacks.
    const bool isRemovedFromOutside = !IsClosing();
    NotEnoughCurrencyGraphics::OnDestroy();
    if (isRemovedFromOutside) StopFollowingTransactions();
}

Task<> NotEnoughScGraphics::Open(int amountLacked, std::function<void(ProductTransactionResult)> onPurchase,
                                 std::function<void()> onClose, bool keepEarlierCallback,
                                 PurchaseOfferLocation offerLocation) {
    if (!keepEarlierCallback) onPurchase_ = std::move(onPurchase);
    if (offerLocation != PurchaseOfferLocation::None) cachedOfferLocation_ = offerLocation;
    remainingValue_ = amountLacked;
    co_await Push<NotEnoughScGraphics>(Screens::NotEnoughScPopup);
    onClose_ = ThenRun(std::move(onClose_), onClose);
    onReturnCallbackClose_ = std::move(onClose);
}

void NotEnoughScGraphics::AfterPurchaseAndClosure(ProductTransactionResult result) {
    if (result != ProductTransactionResult::InsufficientResource) {
        if (onPurchase_) onPurchase_(result);
        if (const auto onClose = std::exchange(onClose_, {})) onClose();
        return;
    }
    // Saved because the hard-currency popup writes its own shortage into remainingValue_.
    beforeClosingRemaingValue_ = remainingValue_;
    const auto price =
        offeredProduct_ ? offeredProduct_->TryGetPrice<ProductHcPrice>(ProductTransactionType::Hc) : nullptr;
    if (!price) {
        if (offeredProduct_) offeredProduct_->LogMissingPriceError(ProductTransactionType::Hc);
        return;
    }
    // The shortage is rounded up to whole units: a price of 100 with 79.5 in the wallet lacks 20.5
    // and asks for 21.
    const double lacked = price->HcPrice() - Get<ICredits>()->GetCreditValue(Credits::HardCurrency);
    NotEnoughHcGraphics::Open(static_cast<int>(std::ceil(lacked)), &NotEnoughScGraphics::ReopenMaintainingCallback, {},
                              cachedOfferLocation_);
}

// Ignores the result, so the soft-currency popup returns whether or not hard currency was bought,
// with the saved shortage and the first caller's purchase callback.
void NotEnoughScGraphics::ReopenMaintainingCallback(ProductTransactionResult) {
    Open(beforeClosingRemaingValue_, onPurchase_, onReturnCallbackClose_, true, cachedOfferLocation_);
}

REGISTER_QML_TYPES(NotEnoughHcGraphics, NotEnoughScGraphics);

}  // namespace vellmoor
