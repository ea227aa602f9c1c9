/*
 * Wires a button's click, and on request the back key, to one navigation that awaits its pops and
 * its push in turn, so that none starts before the last has ended.
 */
#include "ui/popups/popup_screens_component.h"

#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

void PopupScreensComponent::OnCreate() {
    const auto flow = Get<IScreenFlowController>();
    // Leaves before the subscriptions below, so a hidden button takes no back-key action either.
    if (!sceneName.isEmpty() && !flow->HasScreen(sceneName)) return button->setVisible(false);
    button->OnClick.Subscribe(this, &PopupScreensComponent::Navigate);
    if (registerBackKey) flow->PushBackButtonAction(this, [this] { Navigate(); });
}

Task<> PopupScreensComponent::Navigate() {
    const DefaultTouchBlockedScope blocked;
    const auto flow = Get<IScreenFlowController>();
    if (unloadCurrentScene) co_await flow->PopTopPopup();
    if (!sceneName.isEmpty()) co_await (loadModeSingle ? flow->PushScreen(sceneName) : flow->PushPopup(sceneName));
    if (isLastPopup) co_await flow->PopTopPopup();
}

REGISTER_QML_TYPES(PopupScreensComponent);

}  // namespace vellmoor
