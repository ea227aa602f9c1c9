/*
 * Asks whether to spend currency and reports the answer through two callbacks. A caller can wait
 * just for the push, or, with OpenAndWaitForAnswer, until one of the callbacks has run. Closing
 * goes through a routine that removes the popup by its screen name.
 */
#include "store/ui/use_currency_confirmation_popup_graphics.h"

#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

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
    // Wraps either action so that both complete the same source, whose copies share one state. An
    // empty action still counts as an answer, so the wait also ends for callers who pass none.
    const auto then = [answered](std::function<void()> action) {
        return [answered, action = std::move(action)] {
            // The action comes before the result, so whoever waits resumes with its effects
            // already in place.
            if (action) action();
            answered.SetResult();
        };
    };
    // Taken before the popup opens, so an answer that comes before the push has completed is still
    // seen by the wait below.
    const Task<> answer = answered.AsTask();
    co_await Open(std::move(info), then(std::move(onConfirm)), then(std::move(onCloseWithoutConfirmation)));
    co_await answer;
}

void UseCurrencyConfirmationPopupGraphics::CloseablePopupAfterOpeningSetup() {
    // The base does its setup first; the lines below then decide between picture and tile.
    ProductWithConfirmationPopupGraphics::CloseablePopupAfterOpeningSetup();
    const Ref<ProductConfig>& product = Info().ProductConfig;
    const bool isEquipment = product && product->RewardType() == ProductRewardType::Equip && equipIconAssembler;
    if (image) image->setVisible(!isEquipment);
    if (!equipIconAssembler) return;
    equipIconAssembler->setVisible(isEquipment);
    // The tile is built at once: the assembler waits for nothing.
    if (isEquipment) equipIconAssembler->AssembleEquipIcon(product);
}

// Removed by name, wherever it lies in the stack, once the button's press has had a moment to show and no other
// push or pop is under way.
Routine UseCurrencyConfirmationPopupGraphics::PopThisPopupRoutine() {
    // Held until the routine ends, so touches stay blocked through the delay, the wait and the
    // removal itself.
    const TouchBlockedScope popping("popping " + Owner(this).Name());
    co_await Seconds(kSecondsBeforeRemoval);
    co_await UntilStill();
    co_await Get<IScreenFlowController>()->RemovePopup(Screens::UseCurrencyConfirmationPopup);
}

REGISTER_QML_TYPES(UseCurrencyConfirmationPopupGraphics);

}  // namespace vellmoor
