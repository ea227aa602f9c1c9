#include "inventory/views/recycle_popup_graphics.h"

#include "content/localization/i_localization.h"
#include "economy/i_currency_tracker.h"
#include "inventory/i_inventory_service.h"
#include "storage/writes_together.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

struct Refund {
    int coins = 0;
    int tokens = 0;
};

Refund RefundOf(const Equipment& item, const RecycleEquipmentRemoteConfig& settings) {
    const auto items = Get<IInventoryService>();
    return {settings.GetCurrencyReturned(items->GetSpentCurrency(item, UpgradeCostCurrency::SoftCurrency)),
            settings.GetCurrencyReturned(items->GetSpentCurrency(item, UpgradeCostCurrency::EquipToken))};
}

}  // namespace

// The token line is there for every item that cost tokens, even when the rate gives none of them back.
void RecycleResultGraphics::Setup(const Ref<Equipment>& item, const RecycleEquipmentRemoteConfig& settings) {
    const auto items = Get<IInventoryService>();
    const int spentTokens = items->GetSpentCurrency(*item, UpgradeCostCurrency::EquipToken);
    const Refund refund = RefundOf(*item, settings);
    scLabel->SetText(QString::number(refund.coins));
    tokenLabel->SetText(QString::number(refund.tokens));
    auto recycled = std::make_shared<Equipment>(*item);
    recycled->Level = 1;
    equipmentFrame->Setup(recycled);
    tokenContainer->setVisible(spentTokens >= 1);
    if (spentTokens >= 1) equipTokenGraphics->Setup(*item);
}

Task<> PopupRecycleGraphics::Open(Ref<Equipment> equipment, std::function<void()> onRecycle,
                                  RecycleEquipmentRemoteConfig settings) {
    if (!equipment || !equipment->Entry || !Get<IInventoryService>()->CheckIfCanBeRecycled(*equipment)) co_return;
    co_await Push<PopupRecycleGraphics>(Screens::RecyclePopup, [=](PopupRecycleGraphics& popup) {
        // Touch waits until the popup has opened and shows what it will give back.
        Get<ITouchBlockerService>()->BlockTouch();
        popup.holdsTouch_ = true;
        popup.recyclingEquipment_ = equipment;
        popup.onRecycle_ = onRecycle;
        popup.settings_ = settings;
    });
}

void PopupRecycleGraphics::CloseablePopupAfterOpeningSetup() {
    equipmentFrame->Setup(recyclingEquipment_);
    recycleResult->Setup(recyclingEquipment_, settings_);
    recycleButton->OnClick.Subscribe(this, [this] { ExecuteRecycle(); });
    ReleaseTouch();
}

// A popup taken away before it had opened must not leave the game deaf to touch.
void PopupRecycleGraphics::OnDestroy() {
    ReleaseTouch();
}

void PopupRecycleGraphics::ReleaseTouch() {
    if (std::exchange(holdsTouch_, false)) Get<ITouchBlockerService>()->UnblockTouch();
}

// The refund is paid and the level reset in the same step and the same transaction, once, however often the button
// is pressed.
void PopupRecycleGraphics::ExecuteRecycle() {
    if (hasRecycled_ || IsClosing() || !Get<IInventoryService>()->CheckIfCanBeRecycled(*recyclingEquipment_)) return;
    hasRecycled_ = true;
    const Refund refund = RefundOf(*recyclingEquipment_, settings_);
    const auto tracker = Get<ICurrencyTracker>();
    {
        const WritesTogether together;
        tracker->AddSoftCurrency(refund.coins, AnalyticsSourceType::EquipmentRecycle);
        if (refund.tokens > 0) {
            const EquipmentEntry& entry = *recyclingEquipment_->Entry;
            tracker->AddEquipToken(entry.Owner, entry.AttributeType, refund.tokens,
                                   AnalyticsSourceType::EquipmentRecycle, true);
        }
        Get<IInventoryService>()->RecycleEquipment(recyclingEquipment_);
    }
    Close();
}

void PopupRecycleGraphics::AfterClosure() {
    if (hasRecycled_ && onRecycle_) std::exchange(onRecycle_, {})();
}

REGISTER_QML_TYPES(RecycleResultGraphics, PopupRecycleGraphics);

}  // namespace vellmoor
