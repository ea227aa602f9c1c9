/*
 * Shows granted rewards, adds up their soft and hard currency, and flies the sums to the wallets
 * after closing. Open starts ShowAndFlyIn and returns when the popup is up, while ShowAndFlyIn
 * runs on through the closing, the fly-ins and onClose. The sums are made in AwakeFirstSetup and
 * come back as the popup's result. RestoreWallets undoes the wallet changes made for the rewards,
 * and OnDestroy calls it for a popup that went without closing itself.
 */
#include "economy/rewards/generic_reward_popup_graphics.h"

#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "platform/animation/tween.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

Task<> GenericRewardPopupGraphics::Open(Rewards cachedRewards, std::function<void()> onClose) {
    if (Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericRewardsPopup)) {
        // Whoever waits for the callback would otherwise wait forever.
        if (onClose) onClose();
        return {};
    }
    const TaskSource<> pushed;
    // Not awaited: it lasts until the popup is gone, whereas the caller is only told of the push,
    // through `pushed`.
    ShowAndFlyIn(std::move(cachedRewards), std::move(onClose), pushed);
    return pushed.AsTask();
}

Task<> GenericRewardPopupGraphics::ShowAndFlyIn(Rewards rewards, std::function<void()> onClose, TaskSource<> pushed) {
    const auto flow = Get<IScreenFlowController>();
    // Shared because the setup callback captures by copy, and its change must be seen here.
    const auto hasShown = std::make_shared<bool>(false);
    const Task<Quantities> closing = Ask(
        Screens::GenericRewardsPopup, &GenericRewardPopupGraphics::rewardQuantities_, std::nullopt,
        [=](GenericRewardPopupGraphics& popup) {
            popup.rewards_ = rewards;
            *hasShown = true;
        },
        PopupTouch::LeaveDefaultKey);
    // The popup can end before it is ever set up, and waiting for the flag alone would then never
    // finish.
    co_await Until([&] { return *hasShown || closing.IsCompleted(); });
    pushed.SetResult();
    co_await UntilEnded(closing);

    if (!*hasShown) {
        RestoreWallets(rewards);
    } else if (const Quantities quantities = closing.Result()) {
        // An empty map also gets here. With no fly-ins the wait below is over at once and the
        // wallets are put back straight away.
        std::vector<Task<>> flyIns;
        for (const auto& [credit, amount] : *quantities) {
            flyIns.push_back(Get<IGlobalHud>()->AnimateCurrencyToWallet(credit, amount));
        }
        // The next screen sets the wallets up for itself, so they are put back before it comes.
        co_await Until([&] { return flow->IsInTransition() || std::ranges::all_of(flyIns, &Task<>::IsCompleted); });
        RestoreWallets(rewards);
    }
    co_await UntilStill();
    if (onClose) onClose();
}

void GenericRewardPopupGraphics::RestoreWallets(const Rewards& rewards) {
    // The HUD may be gone by now, so it is looked up in a way that allows null.
    const auto hud = GameServices::GetService<IGlobalHud>();
    for (const RewardsAnimationCacheData& data : rewards) {
        for (const auto& currency : data.CurrencyDatas) {
            if (!hud || !hud->HasWallet(currency.Credit)) continue;
            // Only a wallet that was hidden before is hidden again; one that was already shown
            // stays.
            if (!currency.WasWalletShown) hud->HideWallet(currency.Credit);
            hud->SetWalletAutoUpdate(currency.Credit, currency.WasWalletAutoUpdating);
            hud->SyncWalletAmount(currency.Credit);
        }
    }
}

void GenericRewardPopupGraphics::AwakeFirstSetup() {
    // From here on the result holds a value, even when no soft or hard currency follows.
    rewardQuantities_.emplace();
    // Amounts of one credit are added up, so rewards of 100 and 50 soft currency fly as a single
    // 150.
    rewardSpawner->SetupRewards(rewards_, false, [this](const RewardsAnimationCacheData::CurrencyData& currency) {
        if (currency.Credit != Credits::SoftCurrency && currency.Credit != Credits::HardCurrency) return;
        // Also one that is shown already, which lifts it over the popup.
        Get<IGlobalHud>()->TryShowWallet(currency.Credit);
        (*rewardQuantities_)[currency.Credit] += currency.Quantity;
    });

    PlaySfx(SoundNames::CONGRATSIII);
    double delay = 0.1;
    for (const auto& item : rewardSpawner->Items()) {
        item->setScale(0);
        // The delay grows before it is used, so the items pop in after 0.18, 0.26, 0.34 seconds
        // and so on.
        Tweens::Scale(item.get(), 1, 0.3).SetEase(Ease::OutBack).SetDelay(delay += 0.08).SetRealTime();
    }
}

void GenericRewardPopupGraphics::Cleanup() {
    CloseablePopupGraphics::Cleanup();
    // Tells OnDestroy that the popup closed in the normal way, which leaves the wallets to
    // ShowAndFlyIn. Restoring them on destruction would cut into the fly-ins.
    isClosingItself_ = true;
}

void GenericRewardPopupGraphics::OnDestroy() {
    if (!isClosingItself_) RestoreWallets(rewards_);
}

REGISTER_QML_TYPES(GenericRewardPopupGraphics);

}  // namespace vellmoor
