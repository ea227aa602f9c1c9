#include "offers/piggybank/ui/piggy_bank_popups.h"

#include <QScopeGuard>

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "offers/i_iap_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/ui/piggy_bank_unlock_popup_graphics.h"
#include "offers/piggybank/ui/piggy_bank_view_popup_graphics.h"
#include "offers/purchases/iap_types.h"
#include "platform/scene/placement.h"
#include "storage/i_persistent_data.h"
#include "ui/hud/i_global_hud.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/popups/loading_overlay_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

Task<> PiggyBankPopups::OpenViewPopupAndWaitUntilClosed(std::function<void()> onCloseCallback) {
    return PiggyBankViewPopupGraphics::OpenAndWaitUntilClosed(std::move(onCloseCallback));
}

Task<> PiggyBankPopups::OpenViewPopupAndPurchase(PiggyBankLevelEntry boughtPiggyBankLevel) {
    return PiggyBankViewPopupGraphics::OpenAndPurchase(std::move(boughtPiggyBankLevel));
}

Task<> PiggyBankPopups::OpenUnlockPopupAndWaitUntilClosed() {
    return PiggyBankUnlockPopupGraphics::OpenAndWaitUntilClosed();
}

Ref<PiggyBankPopups> PiggyBankPopups::Instance() {
    const auto popups = std::dynamic_pointer_cast<PiggyBankPopups>(Get<IPiggyBankPopups>());
    if (!popups) throw Error("The piggy bank's popups are not the game's own");
    return popups;
}

Ref<PiggyBankPopups> PiggyBankPopups::Find() {
    return std::dynamic_pointer_cast<PiggyBankPopups>(GameServices::GetService<IPiggyBankPopups>());
}

Task<> PiggyBankPopups::Buy(Ref<PiggyBankViewPopupGraphics> popup) {
    if (std::exchange(isBuying_, true)) co_return;
    const auto endBuying = qScopeGuard([this] { isBuying_ = false; });
    popup->buyButton->SetInteractable(false);
    const auto piggy = Get<IPiggyBankService>();
    const PiggyBankLevelEntry level = co_await piggy->GetCurrentlyActivePiggyBank();
    // A bank paid for and not paid out yet (its recovery found this popup open) is paid out, never sold again.
    if (Get<IPersistentData>()->GetValue<int>(level.GetProductId(), 0) > 0) {
        co_return co_await GivePurchasedPiggyBankRewards(popup);
    }
    co_await LoadingOverlayGraphics::Open({});

    // The offer may not run out while the store is asked for it, nor before the bank has been paid out.
    Ref<void> offerHold = piggy->HoldOfferWhilePurchasing();
    const auto answer = std::make_shared<TaskSource<std::pair<bool, PurchaseFailureReason>>>();
    Get<IIAPService>()->PurchaseIap(
        level.iap, [answer](bool succeeded, PurchaseFailureReason reason) { answer->SetResult(succeeded, reason); },
        {.OfferLocation = PurchaseOfferLocation::RegionSelect});
    const auto [succeeded, reason] = co_await *answer;
    if (succeeded) co_return co_await GivePurchasedPiggyBankRewards(popup);

    offerHold.reset();
    co_await LoadingOverlayGraphics::Close();
    if (!popup->IsDestroyed()) popup->buyButton->SetInteractable(true);
    co_await GenericInfoPopupGraphics::Open(
        Localize(PurchaseFailureTextKey(reason, "piggy_bank_purchase_failed_error")));
}

Task<> PiggyBankPopups::GivePurchasedPiggyBankRewards(Ref<PiggyBankViewPopupGraphics> popup) {
    // Until the popup has closed, nothing may close it under the break or leave the wallet frozen.
    const TouchBlockedScope blocked("PiggyBankViewPopupGraphics::GivePurchasedPiggyBankRewards");
    const Lifetime backKeyLock("PiggyBankViewPopupGraphics::GivePurchasedPiggyBankRewards");
    const auto flow = Get<IScreenFlowController>();
    flow->LockBackButton(backKeyLock);
    if (!popup->IsDestroyed()) popup->LockForRewards();
    // A sequence that fails still takes the popup away, rather than leave it without a way out.
    const auto closeAnyway = qScopeGuard([popup] {
        if (!popup->IsDestroyed()) popup->Close();
    });
    const bool hasOverlay = flow->IsPopupOpen(Screens::LoadingOverlay);

    const auto hud = Get<IGlobalHud>();
    const bool walletUpdatedItself = hud->IsWalletAutoUpdate(Credits::HardCurrency);
    hud->SetWalletAutoUpdate(Credits::HardCurrency, false);
    bool isWalletRestored = false;
    const auto restoreWallet = [&] {
        if (!std::exchange(isWalletRestored, true))
            hud->SetWalletAutoUpdate(Credits::HardCurrency, walletUpdatedItself);
    };
    const auto restoreWalletAnyway = qScopeGuard(restoreWallet);

    const auto piggy = Get<IPiggyBankService>();
    const int current = co_await piggy->GetCurrentPiggyPoints();
    const PiggyBankLevelEntry level = levelToBuy_ ? *levelToBuy_ : co_await piggy->GetCurrentlyActivePiggyBank();
    const bool isPaidOut = co_await piggy->PurchasePiggyBank(level);
    // Paid out, or nothing to pay: whatever happens from here on, no later opening pays this bank out again.
    levelToBuy_.reset();
    if (hasOverlay) co_await LoadingOverlayGraphics::Close();
    // Nothing was paid, so nothing breaks, flies or follows: the popup just closes.
    if (!isPaidOut) co_return;

    if (!popup->IsDestroyed()) co_await popup->PlayBreakAnimation(level.Size);
    if (!popup->IsDestroyed())
        co_await hud->AnimateCurrencyToWallet(Credits::HardCurrency, current, WorldPosition(popup->hcSpawnPoint));
    restoreWallet();

    // A popup taken away with its screen was paid out all the same; the next level waits for its next visit.
    if (popup->IsDestroyed()) co_return;
    popup->Close();
    co_await Until([this] { return !isViewPopupOpen_; });
    co_await PiggyBankUnlockPopupGraphics::Open();
}

Task<> PiggyBankPopups::OpenViewPopupFromUnlockPopup(Ref<PiggyBankUnlockPopupGraphics> popup) {
    popup->Close();
    co_await Until([this] { return !isUnlockPopupOpen_; });
    co_await Get<IPiggyBankService>()->OpenPiggyBankPopup({});
}

}  // namespace vellmoor
