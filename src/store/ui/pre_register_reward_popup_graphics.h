#pragma once

#include "economy/gacha/gacha_box_rarity.h"
#include "platform/text/label.h"
#include "ui/hud/currency_holder_graphics.h"
#include "ui/hud/fly_in_spawners.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The one-time gift for a player who signed up before the game came out: a sum of coins that flies to the purse,
// then one chest. The back key claims it like the button does.
class PreRegisterRewardPopupGraphics : public PopupGraphics {
    Q_OBJECT

public:
    static constexpr auto BackKeyLock = "BackKeyLockLock";

    // The wallet holds the gift's credit and the gift has not been claimed.
    static Task<bool> ShouldRewardPreRegister();
    static Task<> OpenAndWaitClosure();

    VIEW_VALUE(int, scRewardValue, 2400)
    // "archive/name" of the chest provider the chest is drawn from.
    VIEW_VALUE(QString, chestProvider, "gacha/chests/RareChestProvider")
    VIEW_REF(CurrencyToHolderSpawnerGraphics, currencyToHolderSpawner)
    VIEW_REF(CurrencyHolderGraphics, currencyHolder)
    VIEW_LIST(QQuickItem, toHideBeforeChest)
    VIEW_REF(Button, claimButton)
    VIEW_OPTIONAL_REF(Label, rewardAmountLabel)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override {}
    Task<> Claim();
    Task<> ClosePopup();

    static inline bool isOpen_ = false;
    bool isClaiming_ = false;
    Lifetime backKeyLock_{BackKeyLock};
};

}  // namespace vellmoor
