#include "inventory/views/recycle_popup_graphics.h"

#include "content/localization/i_localization.h"
#include "economy/i_currency_tracker.h"
#include "inventory/i_inventory_service.h"
#include "storage/writes_together.h"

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

void RecycleResultGraphics::Setup(const Ref<Equipment>& item, const RecycleEquipmentRemoteConfig& settings) {
    const Refund refund = RefundOf(*item, settings);
    scLabel->SetText(LocalizeAmount(refund.coins));
    tokenLabel->SetText(LocalizeAmount(refund.tokens));
    auto recycled = std::make_shared<Equipment>(*item);
    recycled->Level = 1;
    equipmentFrame->Setup(recycled);
    tokenContainer->setVisible(refund.tokens >= 1);
    if (refund.tokens >= 1) equipTokenGraphics->Setup(*item);
}

Task<> PopupRecycleGraphics::Open(Ref<Equipment> equipment, std::function<void()> onRecycle,
                                  RecycleEquipmentRemoteConfig settings) {
    if (!equipment || !equipment->Entry || !Get<IInventoryService>()->CheckIfCanBeRecycled(*equipment)) co_return;
    co_await Push<PopupRecycleGraphics>(Screens::RecyclePopup, [=](PopupRecycleGraphics& popup) {
        popup.recyclingEquipment_ = equipment;
        popup.onRecycle_ = onRecycle;
        popup.settings_ = settings;
    });
}

void PopupRecycleGraphics::AwakeFirstSetup() {
    equipmentFrame->Setup(recyclingEquipment_);
    recycleResult->Setup(recyclingEquipment_, settings_);
}

void PopupRecycleGraphics::CloseablePopupAfterOpeningSetup() {
    recycleButton->OnClick.Subscribe(this, [this] { ExecuteRecycle(); });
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
