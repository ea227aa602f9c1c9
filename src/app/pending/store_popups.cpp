#include "store/ui/purchase_success_confirmation_graphics.h"
#include "store/ui/use_currency_confirmation_popup_graphics.h"

// Idle stand-ins for the store's confirmation and success popups until they are built: nothing is shown, spending is
// never confirmed, and a success popup counts as closed at once.
namespace vellmoor {

Task<> UseCurrencyConfirmationPopupGraphics::Open(ProductConfirmPopupInfo, std::function<void()>,
                                                  std::function<void()> onCloseWithoutConfirmation) {
    if (onCloseWithoutConfirmation) onCloseWithoutConfirmation();
    return {};
}

Task<> UseCurrencyConfirmationPopupGraphics::OpenAndWaitForAnswer(ProductConfirmPopupInfo info,
                                                                  std::function<void()> onConfirm,
                                                                  std::function<void()> onCloseWithoutConfirmation) {
    return Open(std::move(info), std::move(onConfirm), std::move(onCloseWithoutConfirmation));
}

Task<> PurchaseSuccessConfirmationGraphics::Open(QString, PictureRef, std::function<void()> onClose,
                                                 Ref<ProductConfig>) {
    if (onClose) onClose();
    return {};
}

}  // namespace vellmoor
