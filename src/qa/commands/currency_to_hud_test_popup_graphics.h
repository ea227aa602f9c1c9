#pragma once

#include "economy/credits.h"
#include "ui/hud/currency_holder_graphics.h"
#include "ui/hud/fly_in_spawners.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// One earn button of the currency test popup: each click adds `quantity` of its credit to the wallet, with the
// testers' source, and flies that many tokens to its holder, even while an earlier flight is still on its way.
class CurrencySetup : public View {
    Q_OBJECT

public:
    VIEW_REF(CurrencyHolderGraphics, holder)
    VIEW_REF(CurrencyToHolderSpawnerGraphics, spawner)
    VIEW_REF(Button, earnButton)
    // "SoftCurrency" or "HardCurrency"; any other credit is not earned here.
    VIEW_VALUE(QString, credit, "SoftCurrency")
    VIEW_VALUE(int, quantity, 100)

    void SetupButton();
    // Ends when the last token has arrived. A gain that the wallet refuses ends it at once, with no token flying.
    Task<> GiveCreditSpawnAndAnimate();
};

// The testers' popup that earns soft and hard currency and flies the tokens to a wallet display.
class CurrencyToHudTestPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static constexpr auto kPopupName = "CurrencyToHudTestPopup";

    // Does nothing while it is open or on its way.
    static Task<> Open();

    VIEW_REF(CurrencySetup, scSetup)
    VIEW_REF(CurrencySetup, hcSetup)

private:
    void CloseablePopupAfterOpeningSetup() override;

    static inline bool isOpening_ = false;
};

}  // namespace vellmoor
