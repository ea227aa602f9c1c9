#include "store/ui/use_currency_confirmation_popup_graphics.h"

namespace vellmoor {

Task<> UseCurrencyConfirmationPopupGraphics::Open(ProductConfirmPopupInfo info, std::function<void()> onConfirm,
                                                  std::function<void()> onCloseWithoutConfirmation) {
    return OpenWithActions<UseCurrencyConfirmationPopupGraphics>(Screens::UseCurrencyConfirmationPopup, std::move(info),
                                                                 std::move(onConfirm),
                                                                 std::move(onCloseWithoutConfirmation));
}

Task<> UseCurrencyConfirmationPopupGraphics::OpenAndWaitForAnswer(ProductConfirmPopupInfo info,
                                                                  std::function<void()> onConfirm,
                                                                  std::function<void()> onCloseWithoutConfirmation) {
    TaskSource<> answered;
    const auto then = [answered](std::function<void()> action) {
        return [answered, action = std::move(action)] {
            if (action) action();
            answered.SetResult();
        };
    };
    const Task<> answer = answered.AsTask();
    co_await Open(std::move(info), then(std::move(onConfirm)), then(std::move(onCloseWithoutConfirmation)));
    co_await answer;
}

REGISTER_QML_TYPES(UseCurrencyConfirmationPopupGraphics);

}  // namespace vellmoor
