#pragma once

#include "store/products/product_controller.h"
#include "ui/screen_flow/i_setup_awaitable.h"
#include "ui/time/countdown_label_graphics.h"

namespace vellmoor {

// Which card shows a daily offer of one reward kind.
class ControllerTemplateByRewardType : public View {
    Q_OBJECT

public:
    // A ProductRewardType by name.
    VIEW_VALUE(QString, rewardType, "Currency")
    // For currencies, the credit by name, as each credit has its own reward; empty for any.
    VIEW_VALUE(QString, currencyCredit, "")
    VIEW_REF(QQmlComponent, productControllerTemplate)

    bool Fits(const ProductConfig& product) const;
};

// Fills the store's daily section with the six offers of the rotation, three to a row, the bought ones shown as
// completed, and counts down to the next rotation. The store shows the section once it is built.
class DailyProductsSetterGraphics : public View, public ISetupAwaitable {
    Q_OBJECT

public:
    // The stand-ins of the authored layout, hidden once the cards are made.
    VIEW_LIST(QQuickItem, preExistingSpacersToDeactivate)
    VIEW_LIST(QQuickItem, rowParents)
    VIEW_VALUE(int, productsPerRow, 3)
    VIEW_LIST(ControllerTemplateByRewardType, controllerTemplates)
    // What keeps the place of a slot that has no product today.
    VIEW_REF(QQmlComponent, emptySlotTemplate)
    VIEW_REF(CountdownLabelGraphics, countdownLabelGraphics)

    bool IsSetup() const override { return isSetup_; }
    // By slot; null where a slot has no card.
    const std::vector<QPointer<ProductController>>& Controllers() const { return orderedInstantiatedControllers_; }

protected:
    void OnCreate() override;

private:
    Routine SetupDailyStore();
    Ref<ProductController> InstantiateTemplate(int slotIndex, const ProductConfig& product);
    void InstantiateEmptySlot(int slotIndex);
    QQuickItem* RowOf(int slotIndex) const;
    Task<> SetInitialAvailableStateOnProducts();
    void OnPaid(ProductController* controller);
    void OnPurchased(ProductController* controller, ProductTransactionResult result);
    int SlotOf(const ProductController* controller) const;

    // Not owned: the cards go with their rows.
    std::vector<QPointer<ProductController>> orderedInstantiatedControllers_;
    // The slots whose flag has been stored in this rotation, so that it is stored once.
    std::set<int> storedBought_;
    bool isSetup_ = false;
};

}  // namespace vellmoor
