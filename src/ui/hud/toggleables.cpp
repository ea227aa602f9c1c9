/*
 * Decides whether a HUD button and its alert are shown, and keeps a group's background in step. A
 * button asks its ShouldShow methods a frame after creation and then reports itself set up; the
 * holder waits for that from its whole list before it looks at the elements. SetShown changes
 * isShown_ without an event, so its callers raise OnVisibilityChanged where listeners must know.
 */
#include "ui/hud/toggleables.h"

namespace vellmoor {

void ToggleableElementGraphics::SetUseAutoLayout(bool use) {
    // Rows and columns pass over hidden items.
    if (ignoreLayoutIfDisabled) setVisible(use);
}

void ToggleableButtonGraphics::OnCreate() {
    if (hideOnAwakeBeforeFirstCheck) HideButton();
    button->OnClick.Subscribe(this, &ToggleableButtonGraphics::OnButtonPressed);
    // Not from OnStart, which a hidden view never reaches.
    Start(DecideFirstTime());
}

Routine ToggleableButtonGraphics::DecideFirstTime() {
    co_await NextFrame();
    co_await UpdateButtonVisibility();
    co_await UpdateAlertVisibility();
    isSetup_ = true;
}

void ToggleableButtonGraphics::SetShown(bool isShown) {
    isShown_ = isShown;
    SetUseAutoLayout(isShown);
    // With ignoreLayoutIfDisabled off, only this holder goes and the element keeps its place in
    // the row.
    buttonHolder->setVisible(isShown);
}

void ToggleableButtonGraphics::ForceHideButton() {
    HideButton();
    OnVisibilityChanged();
}

void ToggleableButtonGraphics::ForceHideAlert() {
    if (alertObject) alertObject->setVisible(false);
}

Task<> ToggleableButtonGraphics::UpdateButtonVisibility() {
    const bool shouldShow = co_await ShouldShowButton();
    // Compared before SetShown overwrites isShown_, as afterwards the two would be equal.
    const bool changes = shouldShow != isShown_;
    SetShown(shouldShow);
    if (changes) OnVisibilityChanged();
}

Task<> ToggleableButtonGraphics::UpdateAlertVisibility() {
    if (alertObject) alertObject->setVisible(co_await ShouldShowAlert());
}

Routine ToggleableElementsHolderGraphics::FollowElements() {
    co_await Until([this] { return std::ranges::all_of(toggleableElements, &ToggleableElementGraphics::IsSetup); });
    // Changes raised during setup came before the subscriptions below, so the first state is read
    // directly. An empty list passes the wait and hides the background.
    UpdateBackground();
    for (ToggleableElementGraphics* element : toggleableElements) {
        element->OnVisibilityChanged.Subscribe(this, &ToggleableElementsHolderGraphics::UpdateBackground);
    }
}

void ToggleableElementsHolderGraphics::UpdateBackground() {
    imageToDisable->setVisible(std::ranges::any_of(toggleableElements, &ToggleableElementGraphics::IsElementActive));
}

REGISTER_QML_TYPES(ToggleableElementsHolderGraphics);

}  // namespace vellmoor
