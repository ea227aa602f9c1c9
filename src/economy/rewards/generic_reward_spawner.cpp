/*
 * Turns the display data of rewards into the item views of a grid, and fills the chest tooltip
 * through the same grid code. The tooltip's Setup loads the rewards of its config entries, asks
 * each for its display data and hands the whole list to SetupRewards. That call replaces what an
 * earlier one built.
 */
#include "economy/rewards/generic_reward_spawner.h"

#include "core/async/coroutine_tools.h"
#include "economy/rewards/generic_reward.h"
#include "economy/rewards/generic_reward_templates_library.h"
#include "platform/animation/tween.h"

namespace vellmoor {

void GenericRewardItemGraphics::SetupReward(int quantity, bool claimed, const QString& nameKey) {
    quantityText->SetText(QString("x%1").arg(quantity));
    claimedOverlay->setVisible(claimed);
    nameText->setVisible(!nameKey.isEmpty());
    if (nameKey.isEmpty()) {
        nameText->SetText({});
    } else {
        nameText->SetKey(nameKey);
    }
}

void GenericRewardItemGraphics::PlayAnimation() {
    Tweens::PunchScale(this, animationPunchScale, animationDuration).SetRealTime();
}

void GenericRewardSpawner::SetupRewards(const std::vector<RewardsAnimationCacheData>& rewards, bool claimed,
                                        const CurrencyHandler& processCurrencyData) {
    // The views and the list that refers to them are cleared together, so Items() gives only what
    // this call builds.
    DestroyChildren(rewardsContainer);
    items_.clear();
    // Gives false when there is no picture: no item is built then, and a currency's handler is not
    // called.
    const auto add = [&](const std::optional<QString>& picture, int quantity, const QString& nameKey = {}) {
        if (!picture) return false;
        const auto item = items_.emplace_back(Instantiate<GenericRewardItemGraphics>(itemTemplate, rewardsContainer));
        item->icon->SetSource(*picture);
        item->SetupReward(quantity, claimed, nameKey);
        return true;
    };

    const auto library = GenericRewardTemplatesLibrary::Load();
    QList<GachaBoxRarity> chests;
    for (const RewardsAnimationCacheData& data : rewards) {
        for (const auto& currency : data.CurrencyDatas) {
            const bool isShown = add(library->TryGetCreditTemplate(currency.Credit), currency.Quantity,
                                     library->CreditName(currency.Credit));
            if (isShown && processCurrencyData) processCurrencyData(currency);
        }
        for (const auto& [token, quantity] : data.TokenDatas)
            add(library->TryGetTokenTemplate(token), quantity, library->TokenName(token));
        for (const ChestPopupRewardData& chest : data.ChestPopupRewardDatas) chests << chest.GachaBoxRarity;
    }
    // Each pass counts and removes one rarity, so rarities A, B, A give A x2 and then B x1. The
    // rarity is copied first, because removeAll takes it out of the list.
    while (!chests.isEmpty()) {
        const GachaBoxRarity rarity = chests.first();
        add(GenericRewardTemplatesLibrary::GetGachaTemplateOrDefault(rarity),
            static_cast<int>(chests.removeAll(rarity)));
    }
}

Task<> GenericRewardsChestTooltipGraphics::Setup(std::vector<GenericRewardRemoteConfigEntry> entries) {
    std::vector<RewardsAnimationCacheData> rewards;
    for (const auto& [reward, amount] : co_await GenericRewardAssetLoader::GetAllRewards(entries)) {
        rewards.push_back(co_await reward->GetAnimationCacheData(amount));
    }
    // The view can be destroyed while the rewards load, so that is checked before its grid is
    // touched.
    if (!IsDestroyed()) rewardSpawner->SetupRewards(rewards, false);
}

// OnEnable starts this and OnDisable stops it, so a tooltip disabled in another way leaves no wait
// behind.
Routine GenericRewardsChestTooltipGraphics::HideAtNextTouch() {
    co_await CoroutineTools::WaitForAnyTouchOrBackKey();
    setVisible(false);
}

REGISTER_QML_TYPES(GenericRewardItemGraphics, GenericRewardSpawner, GenericRewardsChestTooltipGraphics);

}  // namespace vellmoor
