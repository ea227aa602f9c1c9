/*
 * Implements IScreenFlowController as a front for the shared SceneStackManager: queries are
 * forwarded, and the stacks themselves live there. The back key has two separate mechanisms, locks
 * kept here that suppress it and actions kept by IBackKeyService that answer it.
 */
#pragma once

#include "ui/screen_flow/i_back_key_service.h"
#include "ui/screen_flow/scene_stack_manager.h"

namespace vellmoor {

// Also listens for the back key, and tells Diagnostics about "screen", "popups" and "back_key".
class ScreenFlowController : public IScreenFlowController {
public:
    ScreenFlowController(Ref<SceneStackManager> sceneStackManager, Ref<IBackKeyService> backKeyService);

    // For tests and tools that bring screens of their own.
    void RegisterScreen(ScreenConfigRef config) { stack_->RegisterScreen(std::move(config)); }

    // The lookup gives null for an unknown name, so this can be asked before a push without an
    // Error.
    bool HasScreen(const QString& screenName) const override { return !!stack_->FindScreenDescription(screenName); }
    // Not const, because the stack may adopt the starting screens on this call.
    QString GetCurrentScreenName() override { return stack_->GetCurrentScreenName(); }
    // With no popup open the index is -1, for which QList::value returns an empty string.
    QString GetTopPopupName() const override { return stack_->PopupNames().value(GetPopupCount() - 1); }
    QString GetPopupNameAtIndex(int index) const override;
    int GetPopupCount() const override { return stack_->PopupNames().size(); }
    bool IsPopupOpen(const QString& popupName) const override { return stack_->PopupNames().contains(popupName); }
    std::vector<ScreenConfigRef> GetCurrentOpenScreens() const override { return stack_->GetCurrentOpenScreens(); }
    bool IsInTransition() const override { return stack_->IsInTransition(); }

    Task<> PushScreen(QString screenName, SceneSetup setup = {}) override;
    Task<> ReloadScreen() override { return stack_->ReloadScreen(); }
    Task<> PushPopup(QString popupName, SceneSetup setup = {}) override;
    // Three open popups give index 2. Like PopPopup, this raises OnPopupPop through PopAtIndex.
    Task<> PopTopPopup() override { return PopAtIndex(GetPopupCount() - 1); }
    Task<> PopPopup(QQuickItem* view) override;
    // Goes straight to the stack, so the popup closes without an OnPopupPop, unlike the pop
    // methods.
    Task<> RemovePopupAtIndex(int index) override { return stack_->RemovePopupAtIndex(index); }
    Task<> RemovePopup(const QString& popupName) override;

    void LockBackButton(Owner key) override;
    void UnlockBackButton(const Owner& key) override;
    void PushBackButtonAction(Owner key, std::function<void()> action) override;
    void PopBackButtonAction(const Owner& key) override { backKeyService_->UnregisterEvent(key); }
    void CallBackKeyAction() override;

private:
    Task<> PopAtIndex(int index);
    QStringList HeldBackButtonLocks();

    Ref<SceneStackManager> stack_;
    Ref<IBackKeyService> backKeyService_;
    // May hold duplicates, and also dead owners until the next HeldBackButtonLocks call.
    std::vector<Owner> backButtonLocks_;
};

}  // namespace vellmoor
