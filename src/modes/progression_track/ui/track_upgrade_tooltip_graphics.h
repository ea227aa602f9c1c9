#pragma once

#include "modes/progression_track_data.h"
#include "platform/scene/view.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

// A rune's tooltip: its name, what it gives and its lore, and while it is the next to buy, a button with its price,
// red while the coins fall short. The button buys it, or offers coins when they fall short. It closes at the first
// touch outside the button, at the back key and after a purchase.
class TrackUpgradeTooltipGraphics : public View {
    Q_OBJECT

public:
    static constexpr auto buttonDefaultLocalizationKey = "progression_default_buy_button";

    VIEW_REF(Button, buyButton)
    VIEW_REF(Label, nameLabel)
    VIEW_REF(Label, flavorLabel)
    VIEW_REF(Label, descriptionLabel)
    VIEW_REF(Label, buttonLabel)
    VIEW_VALUE(QColor, notEnoughCurrencyLabelColor, QColor("#e0533f"))

    void Setup(Ref<const TrackUpgradeConfig> config, TrackUpgradeState initialState, int index);
    void SetState(TrackUpgradeState newState);
    void SetupInfo();
    void SetupButton();
    void Open();
    void Close();

    bool IsProcessingPurchase() const { return isProcessingPurchaseUpgradeCall_; }

    // The rune has been paid for and saved.
    Event<> OnClaimed;
    // The coins may have changed.
    Event<> OnUpdated;

private:
    void OnCreate() override;
    void OnDestroy() override { OnClaimed.Clear(); }
    void PurchaseUpgrade();
    Routine Purchase();
    Task<> OpenNotEnoughSc(int remaining);
    Routine TurnOffAfterTouch();

    int upgradeIndex_ = 0;
    TrackUpgradeState state_ = TrackUpgradeState::None;
    Ref<const TrackUpgradeConfig> upgradeConfig_;
    bool isProcessingPurchaseUpgradeCall_ = false;
    RoutineHandle closing_;
};

}  // namespace vellmoor
