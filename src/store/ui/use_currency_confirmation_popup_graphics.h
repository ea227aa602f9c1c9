#pragma once

#include <functional>

#include "platform/async/task.h"
#include "store/products/product_confirm_popup_info.h"

namespace vellmoor {

// Asks the player to confirm spending currency on a product.
class UseCurrencyConfirmationPopupGraphics {
public:
    // Completes when the popup has been pushed.
    static Task<> Open(ProductConfirmPopupInfo info, std::function<void()> onConfirm,
                       std::function<void()> onCloseWithoutConfirmation);
    // Completes once the popup has closed and exactly one of the two actions has run.
    static Task<> OpenAndWaitForAnswer(ProductConfirmPopupInfo info, std::function<void()> onConfirm,
                                       std::function<void()> onCloseWithoutConfirmation);
};

}  // namespace vellmoor
