/*
 * Builds the daily section of the store from the drawn offer, with a card or a placeholder per
 * slot, and records which cards have been paid for. A routine started on creation draws the
 * products, picks a template for each, waits for the cards' setups, marks the stored purchases and
 * starts the countdown. A card's index in orderedInstantiatedControllers_ is its slot number,
 * which is how the purchase handlers get from a controller to a slot. The initial marking and the
 * handlers share storedBought_.
 */
#include "store/daily/daily_products_setter_graphics.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "store/i_daily_store_offer_pool_service.h"
#include "store/products/store_events.h"

namespace vellmoor {

// The credit is compared for Currency products alone. With a currencyCredit set, a currency
// product that has no currency data is refused.
bool ControllerTemplateByRewardType::Fits(const ProductConfig& product) const {
    if (rewardType != EnumName(product.RewardType())) return false;
    if (currencyCredit.isEmpty() || product.RewardType() != ProductRewardType::Currency) return true;
    const auto* data = product.GetRewardData<ProductCurrencyRewardData>();
    return data && EnumName(data->CurrencyCredit()) == currencyCredit;
}

void DailyProductsSetterGraphics::OnCreate() {
    Start(SetupDailyStore());
}

Routine DailyProductsSetterGraphics::SetupDailyStore() {
    const auto daily = Get<IDailyStoreOfferPoolService>();
    orderedInstantiatedControllers_.clear();
    const std::vector<Ref<ProductConfig>> products = co_await daily->DrawOffer();
    std::vector<Task<>> setups;
    for (int slot = 0; slot < static_cast<int>(products.size()); ++slot) {
        const Ref<ProductConfig>& product = products[slot];
        Ref<ProductController> controller = product ? InstantiateTemplate(slot, *product) : nullptr;
        // A slot without a product or a card keeps its place, empty, and the others are built all the same.
        if (!controller) InstantiateEmptySlot(slot);
        if (controller) {
            controller->OnPaymentTaken.Subscribe(this, &DailyProductsSetterGraphics::OnPaid);
            controller->OnPurchase.Subscribe(this, &DailyProductsSetterGraphics::OnPurchased);
            setups.push_back(controller->Setup(product));
        }
        // Null goes in as well: skipping it would shift the later slots, and a purchase would be
        // stored under the wrong index.
        orderedInstantiatedControllers_.push_back(controller.get());
    }
    for (QQuickItem* spacer : preExistingSpacersToDeactivate) spacer->setVisible(false);
    // Awaited after the loop, so that no slot's card or placeholder has to wait for another card's
    // setup.
    for (const Task<>& setup : setups) co_await setup;
    co_await SetInitialAvailableStateOnProducts();
    // The refresh time may pass during the awaits above; the negative remainder then counts as 0.
    countdownLabelGraphics->StartCountDown(std::max<qint64>(0, co_await daily->GetRemainingTimeUntilNextRefresh()));

    SendAnalytics<AnalyticsEventProductOffered>(products);
    isSetup_ = true;
}

// With three to a row, slot 2 goes to row 2 / 3 = 0 and slot 5 to row 5 / 3 = 1. The divisor is
// kept at 1 or more against a division by zero. A slot past the last row gives null.
QQuickItem* DailyProductsSetterGraphics::RowOf(int slotIndex) const {
    const int row = slotIndex / std::max(1, productsPerRow);
    return row < static_cast<int>(rowParents.size()) ? rowParents[row] : nullptr;
}

Ref<ProductController> DailyProductsSetterGraphics::InstantiateTemplate(int slotIndex, const ProductConfig& product) {
    const ProductRewardType rewardType = product.RewardType();
    // The first template that fits wins, so an entry for one credit has to stand before the entry
    // for any currency.
    const auto entry = std::ranges::find_if(
        controllerTemplates, [&](const ControllerTemplateByRewardType* candidate) { return candidate->Fits(product); });
    QQuickItem* row = RowOf(slotIndex);
    if (entry == controllerTemplates.end() || !row) {
        LogError(LoggerTags::Store, "There's no product controller template set for " + EnumName(rewardType) +
                                        " reward type on DailyProductsSetterGraphics");
        return nullptr;
    }
    return Instantiate<ProductController>((*entry)->productControllerTemplate, row);
}

void DailyProductsSetterGraphics::InstantiateEmptySlot(int slotIndex) {
    if (QQuickItem* row = RowOf(slotIndex)) Instantiate<QQuickItem>(emptySlotTemplate, row);
}

Task<> DailyProductsSetterGraphics::SetInitialAvailableStateOnProducts() {
    const std::vector<bool> bought = co_await Get<IDailyStoreOfferPoolService>()->GetOffersBoughtState();
    for (int slot = 0; slot < static_cast<int>(orderedInstantiatedControllers_.size()); ++slot) {
        const auto& controller = orderedInstantiatedControllers_[slot];
        if (slot < static_cast<int>(bought.size()) && bought[slot] && controller) {
            // Marks the flag as already stored, so that a later OnPaid for this slot writes
            // nothing.
            storedBought_.insert(slot);
            controller->SetState(ProductControllerState::CompletedAndUnavailable);
        }
    }
}

// A card destroyed in the meantime reads as null in its QPointer and no longer matches; the answer
// is then -1, which OnPaid ignores.
int DailyProductsSetterGraphics::SlotOf(const ProductController* controller) const {
    const auto found =
        std::ranges::find_if(orderedInstantiatedControllers_,
                             [&](const QPointer<ProductController>& each) { return each.data() == controller; });
    return found == orderedInstantiatedControllers_.end()
               ? -1
               : static_cast<int>(found - orderedInstantiatedControllers_.begin());
}

// The flag is stored when the payment is taken, in its save transaction, before the reward's popups: a quit on them
// keeps the slot bought.
void DailyProductsSetterGraphics::OnPaid(ProductController* controller) {
    const int slot = SlotOf(controller);
    if (slot < 0 || !storedBought_.insert(slot).second) return;
    Get<IDailyStoreOfferPoolService>()->SetProductBought(static_cast<DailyStoreIndex>(slot));
}

void DailyProductsSetterGraphics::OnPurchased(ProductController* controller, ProductTransactionResult result) {
    if (result != ProductTransactionResult::Success) return;
    // Does nothing if the flag was stored when the payment was taken, as insert then reports the
    // slot as known; otherwise it is stored now.
    OnPaid(controller);
    controller->SetState(ProductControllerState::CompletedAndUnavailable);
}

REGISTER_QML_TYPES(ControllerTemplateByRewardType, DailyProductsSetterGraphics);

}  // namespace vellmoor
