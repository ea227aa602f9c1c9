#pragma once

#include <functional>

#include "store/ui/equipment_product_controller.h"
#include "store/ui/product_info_popups.h"

namespace vellmoor {

// Asks the player to confirm spending currency on a product: its picture, its name and the price on the button.
class UseCurrencyConfirmationPopupGraphics : public ProductWithConfirmationPopupGraphics {
    Q_OBJECT

public:
    // An equipment product shows the item's tile in place of its picture.
    VIEW_OPTIONAL_REF(StoreEquipIconAssembler, equipIconAssembler)

    // Completes when the popup has been pushed.
    static Task<> Open(ProductConfirmPopupInfo info, std::function<void()> onConfirm,
                       std::function<void()> onCloseWithoutConfirmation);
    // Completes once the popup has closed and exactly one of the two actions has run.
    static Task<> OpenAndWaitForAnswer(ProductConfirmPopupInfo info, std::function<void()> onConfirm,
                                       std::function<void()> onCloseWithoutConfirmation);

protected:
    void CloseablePopupAfterOpeningSetup() override;
    Routine PopThisPopupRoutine() override;

private:
    static constexpr double kSecondsBeforeRemoval = 0.3;
};

}  // namespace vellmoor
