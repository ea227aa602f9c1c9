#pragma once

#include <functional>

#include "platform/text/label.h"
#include "store/products/product_controller.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// A shortage popup: the smallest pack that covers what the player lacks, on a store card that sells it.
class NotEnoughCurrencyGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    VIEW_REF(ProductController, productController)
    // "archive/name" of the packs on offer, each with a currency reward; at least one.
    VIEW_VALUE(QStringList, dynamicProducts, {})
    // "{0}" of the amount lacked.
    VIEW_OPTIONAL_REF(Label, hintLabel)
    VIEW_VALUE(QString, hintLocale, "")

    // The smallest pack that covers the amount, the earliest of equals; the largest when none does.
    static Ref<ProductConfig> GetDynamicProduct(const std::vector<Ref<ProductConfig>>& packs, int amountLacked);

    const Ref<ProductConfig>& OfferedProduct() const { return offeredProduct_; }

protected:
    // What the popup closed with: Fail until a transaction ends otherwise. It outlives the view.
    struct Outcome {
        ProductTransactionResult result = ProductTransactionResult::Fail;
    };

    void AwakeFirstSetup() override;
    void CloseablePopupAfterOpeningSetup() override;
    void Cleanup() override;
    void AfterClosure() final;
    void OnDestroy() override;
    virtual PurchaseOfferLocation OfferLocation() const = 0;
    virtual void AfterPurchaseAndClosure(ProductTransactionResult result) = 0;

    // The amount lacked, and the on-close actions gathered for whichever shortage popup closes next.
    static inline int remainingValue_ = 0;
    static inline std::function<void()> onClose_;

    Ref<ProductConfig> offeredProduct_;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();

private:
    void OnPurchase(ProductController* controller, ProductTransactionResult result);

    bool hasClosedItself_ = false;
};

// Adds one more step to the on-close actions.
std::function<void()> ThenRun(std::function<void()> first, std::function<void()> next);

}  // namespace vellmoor
