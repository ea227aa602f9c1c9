/*
 * Hands out a one-time gift of coins and one chest through a popup. The claim runs in a fixed
 * order: lock the input, load the chest and its entries, save everything at once, then animate and
 * show the chest. Loading precedes the save block because nothing inside that block waits. The
 * button and the back key both end in the same claim, which also closes the popup.
 */
#include "store/ui/pre_register_reward_popup_graphics.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/gacha/chest_provider.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "economy/rewards/popup_chest_graphics.h"
#include "economy/rewards/rewards_animation_cache_data.h"
#include "offers/i_iap_service.h"
#include "platform/text/format.h"
#include "storage/writes_together.h"
#include "ui/hud/currency_holder_graphics.h"
#include "ui/hud/fly_in_spawners.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

Task<bool> PreRegisterRewardPopupGraphics::ShouldRewardPreRegister() {
    // The credit is tested first, so the purchase service is asked only when the wallet holds one.
    if (Get<ICredits>()->GetCreditValue(Credits::PreRegisterReward) <= 0) co_return false;
    co_return !co_await Get<IIAPService>()->HasClaimPreRegister();
}

Task<> PreRegisterRewardPopupGraphics::OpenAndWaitClosure() {
    isOpen_ = true;
    co_await UntilStill();
    co_await PushAndWait<PreRegisterRewardPopupGraphics>(Screens::PreRegisterRewardPopup);
    isOpen_ = false;
}

void PreRegisterRewardPopupGraphics::AwakeFirstSetup() {
    if (rewardAmountLabel) rewardAmountLabel->SetText(LocalizeAmount(scRewardValue));
    claimButton->OnClick.Subscribe(this, [this] { Claim(); });
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Claim(); });
}

// The claimed flag, the credit taken, the coins and the chest are written in one save transaction: a kill keeps all of
// them or none, and a second tap or back press finds the claim under way.
Task<> PreRegisterRewardPopupGraphics::Claim() {
    // Set before the first wait, so a second call returns here while the first is suspended.
    if (isClaiming_) co_return;
    isClaiming_ = true;
    claimButton->SetInteractable(false);
    const auto flow = Get<IScreenFlowController>();
    flow->PopBackButtonAction(this);
    // The back key stays locked through the animation and the chest, until ClosePopup ends this
    // lifetime.
    flow->LockBackButton(backKeyLock_);

    const auto iap = Get<IIAPService>();
    co_await iap->HasClaimPreRegister();
    // The name follows the last slash: "gacha/chests/RareChestProvider" gives archive
    // "gacha/chests" and asset "RareChestProvider".
    const int slash = chestProvider.lastIndexOf('/');
    const auto provider =
        BundleResources::LoadAsset<ChestProvider>(chestProvider.left(slash), chestProvider.mid(slash + 1));
    // Without a provider or a box the coins are still given, and the chest step is passed over.
    ProvidedChest chest = provider ? co_await provider->GetChest() : ProvidedChest{};
    // The gift draws from its box as it stands, whatever heroes the player has.
    const Ref<GachaBoxConfig> box = chest.Box;
    if (box) co_await EquipmentGachaEntry::LoadEquipmentEntries(*box);

    // Declared outside the save block, so the drawn chest is still at hand after the block has
    // ended.
    std::optional<ChestPopupRewardData> drawn;
    {
        const WritesTogether together;
        iap->SetPreRegisterBonusClaimed();
        Get<ICredits>()->AddCredits(Credits::PreRegisterReward, -1, "IAP");
        Get<ICurrencyTracker>()->AddSoftCurrency(scRewardValue, {AnalyticsSourceType::PreRegisterReward});
        if (box)
            drawn = ChestPopupRewardData::GiveItemAndCreate(*box, chest.Rarity, AnalyticsSourceType::PreRegisterReward);
    }

    // The whole sum is already credited; the holder counts up share by share as tokens arrive. The
    // guarded pointer covers a holder destroyed in mid-flight.
    co_await currencyToHolderSpawner->AnimateTokensToHolder(currencyHolder, scRewardValue,
                                                            [holder = QPointer(currencyHolder)](int share) {
                                                                if (holder) holder->IncrementCurrentAmount(share);
                                                            });
    for (QQuickItem* item : toHideBeforeChest) item->setVisible(false);
    if (drawn) {
        co_await PopupChestGraphics::OpenAndWaitUntilItsClosed(*drawn);
    }
    co_await ClosePopup();
}

Task<> PreRegisterRewardPopupGraphics::ClosePopup() {
    backKeyLock_.End();
    Close();
    co_return;
}

REGISTER_QML_TYPES(PreRegisterRewardPopupGraphics);

}  // namespace vellmoor
