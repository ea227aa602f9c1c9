#pragma once

#include "ui/kit/button.h"
#include "ui/screen_flow/i_setup_awaitable.h"

namespace vellmoor {

// Something that is on a screen only while its feature has something to offer.
class ToggleableElementGraphics : public View, public ISetupAwaitable {
    Q_OBJECT

public:
    // Whether a row or column closes the gap that the hidden element leaves.
    VIEW_VALUE(bool, ignoreLayoutIfDisabled, true)

    Event<> OnVisibilityChanged;

    virtual bool IsElementActive() const = 0;

protected:
    void SetUseAutoLayout(bool use);
};

// A button with an alert badge, which works out by itself whether the two are shown.
class ToggleableButtonGraphics : public ToggleableElementGraphics {
    Q_OBJECT

public:
    VIEW_VALUE(bool, hideOnAwakeBeforeFirstCheck, true)
    VIEW_REF(Button, button)
    VIEW_REF(QQuickItem, buttonHolder)
    // Left out by a button that has no alert.
    VIEW_OPTIONAL_REF(QQuickItem, alertObject)

    bool IsSetup() const override { return isSetup_; }
    bool IsElementActive() const override { return isShown_; }

    void ShowButton() { SetShown(true); }
    void HideButton() { SetShown(false); }
    // Raises OnVisibilityChanged even if it was hidden already.
    void ForceHideButton();
    void ForceHideAlert();
    Task<> UpdateButtonVisibility();
    Task<> UpdateAlertVisibility();

protected:
    virtual Task<bool> ShouldShowButton() = 0;
    virtual Task<bool> ShouldShowAlert() { return Task<bool>::Completed(true); }
    virtual Task<> OnButtonPressed() = 0;
    void OnCreate() override;

private:
    void SetShown(bool isShown);
    Routine DecideFirstTime();

    bool isShown_ = true;
    bool isSetup_ = false;
};

// Shows the background of a group of elements only while one of them is there.
class ToggleableElementsHolderGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, imageToDisable)
    VIEW_LIST(ToggleableElementGraphics, toggleableElements)

private:
    void OnStart() override { Start(FollowElements()); }
    Routine FollowElements();
    void UpdateBackground();
};

}  // namespace vellmoor
