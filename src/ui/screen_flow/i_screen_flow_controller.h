#pragma once

#include "core/game_services.h"
#include "platform/async/event.h"
#include "platform/async/task.h"
#include "ui/screen_flow/screens.h"

class QQuickItem;

namespace vellmoor {

struct StackableScreenConfig;
using ScreenConfigRef = Ref<const StackableScreenConfig>;

// Is handed the root of the first scene of a screen or popup the moment it has loaded: after OnCreate, before OnStart.
using SceneSetup = std::function<void(QQuickItem&)>;

// The way between screens and popups, and to the back key. While a screen is being pushed or reloaded, every other
// push, pop and reload fails.
class IScreenFlowController : public Service {
public:
    Event<ScreenConfigRef> OnScreenPush;
    Event<ScreenConfigRef> OnPopupPush;
    Event<> OnScreenPop;
    Event<> OnPopupPop;
    // The loading scene is about to uncover the new screen.
    Event<> OnUnloadingLoadingScene;

    // Whether the game has that screen or popup. A button that leads to one it lacks hides itself.
    virtual bool HasScreen(const QString& screenName) const = 0;
    virtual QString GetCurrentScreenName() = 0;
    // Null when no popup is open.
    virtual QString GetTopPopupName() const = 0;
    // 0 is the bottom popup.
    virtual QString GetPopupNameAtIndex(int index) const = 0;
    virtual int GetPopupCount() const = 0;
    // From the start of its push to the start of its removal.
    virtual bool IsPopupOpen(const QString& popupName) const = 0;
    // The current screen, then the distinct popups from the bottom up.
    virtual std::vector<ScreenConfigRef> GetCurrentOpenScreens() const = 0;
    virtual bool IsInTransition() const = 0;

    // Replaces the current screen and all popups, which are destroyed before the new screen is created.
    virtual Task<> PushScreen(QString screenName, SceneSetup setup = {}) = 0;
    virtual Task<> ReloadScreen() = 0;
    // `setup` is not called if the popup is open already, or is removed before it has loaded.
    virtual Task<> PushPopup(QString popupName, SceneSetup setup = {}) = 0;
    virtual Task<> PopTopPopup() = 0;
    // Pops the popup that `view` is part of, wherever it lies. Does nothing if that has left the stack.
    virtual Task<> PopPopup(QQuickItem* view) = 0;
    // Unlike the two above, this raises no event.
    virtual Task<> RemovePopupAtIndex(int index) = 0;
    // Removes the lowest popup of that name, wherever it lies, raising no event. Does nothing if none is open.
    virtual Task<> RemovePopup(const QString& popupName) = 0;

    // Locks are counted. Whatever a key still holds, locks and actions alike, goes when the key ends.
    virtual void LockBackButton(Owner key) = 0;
    virtual void UnlockBackButton(const Owner& key) = 0;
    virtual void PushBackButtonAction(Owner key, std::function<void()> action) = 0;
    // Removes the key's oldest action.
    virtual void PopBackButtonAction(const Owner& key) = 0;
    virtual void CallBackKeyAction() = 0;
};

// Tests at once, then once a frame, until no push, pop or reload is under way: a push made then is not refused.
inline Wait UntilStill() {
    return Until([flow = Get<IScreenFlowController>()] { return !flow->IsInTransition(); });
}

}  // namespace vellmoor
