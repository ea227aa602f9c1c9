#pragma once

#include "platform/animation/animator.h"
#include "ui/kit/button.h"

namespace vellmoor {

// One section of the menu bar. In QML it is `MenuTab`.
class MenuButton : public View {
    Q_OBJECT

public:
    // The name of a MenuSection.
    VIEW_VALUE(QString, section, {})
    VIEW_VALUE(bool, disableButton, false)
    VIEW_REF(Button, button)
    VIEW_REF(Animator, animator)
    VIEW_REF(QQuickItem, notification)

    void PlaySelectedButtonAnim() { animator->Play("Selected"); }
    bool IsNotificationActive() const { return notification->isVisible(); }
    void SetNotification(bool isShown) { notification->setVisible(isShown); }

    // The button is locked while any key is held. Keys are a set.
    void AddLock(Owner key);
    void RemoveLock(const Owner& key);

private:
    void OnCreate() override;
    void UpdateInteractable() { button->SetInteractable(locks_.empty() && !disableButton); }

    std::vector<Owner> locks_;
};

// Keeps a section closed, for as long as the screen lasts, if its feature is not unlocked when the screen opens.
class MenuButtonBlocker : public View {
    Q_OBJECT

public:
    VIEW_REF(MenuButton, menuButton)
    // The icon that replaces the authored one if the section is open.
    VIEW_VALUE(QString, activeImage, {})

private:
    virtual Task<bool> ShouldBlock() = 0;
    void OnStart() override { Start(Decide()); }
    Routine Decide();
};

class ChaosChallengeBlocker : public MenuButtonBlocker {
    Q_OBJECT

    Task<bool> ShouldBlock() override;
};

class ProgressionTrackBlocker : public MenuButtonBlocker {
    Q_OBJECT

    Task<bool> ShouldBlock() override;
};

}  // namespace vellmoor
