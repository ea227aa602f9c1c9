#pragma once

#include "economy/credits.h"
#include "economy/currency_analytics_data.h"
#include "economy/gacha/gacha_box_rarity.h"
#include "platform/async/lifetime.h"

namespace vellmoor {

struct EquipmentGachaEntry;
struct GachaBoxConfig;

// One chest to show. Until it is drawn it has no equipment and no tier.
struct ChestPopupRewardData {
    Ref<EquipmentGachaEntry> Equipment;
    vellmoor::GachaBoxRarity GachaBoxRarity = vellmoor::GachaBoxRarity::Common;
    AnalyticsSourceType ChestSource = AnalyticsSourceType::GenericReward;
    int EquipTier = -1;

    // Draws one item from the box and starts earning it.
    static ChestPopupRewardData GiveItemAndCreate(const GachaBoxConfig& config, vellmoor::GachaBoxRarity rarity,
                                                  AnalyticsSourceType chestSource);
};

// What a reward needs in order to be shown and flown to the wallets.
struct RewardsAnimationCacheData {
    struct CurrencyData {
        Credits Credit = Credits::None;
        int Quantity = 0;
        // The wallet's state before the grant, to be restored after the fly-in.
        bool WasWalletShown = false;
        bool WasWalletAutoUpdating = false;
    };

    struct TokenData {
        EquipTokenGenericType TokenGenericType = EquipTokenGenericType::RandomEquipToken;
        int Quantity = 0;
    };

    std::vector<CurrencyData> CurrencyDatas;
    std::vector<TokenData> TokenDatas;
    std::vector<ChestPopupRewardData> ChestPopupRewardDatas;
};

}  // namespace vellmoor
