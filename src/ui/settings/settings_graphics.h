#pragma once

#include "ui/popups/popup_graphics.h"
#include "ui/settings/player_id_display_graphics.h"

Q_MOC_INCLUDE("cloud/login_button_graphics.h")

namespace vellmoor {

class LoginButtonGraphics;

// The options outside battle.
class SettingsGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // The callbacks of all opens run, once, when the player closes the popup.
    static Task<> Open(std::function<void()> onCloseAction = {});
    static Task<> SendToMainMenuScreen();
    // Pushes the main menu unless it is shown.
    static Task<> OpenMainMenu();

    // Makes an open settings popup show the player's id anew.
    static inline Event<> RequestUpdate;

    VIEW_REF(Toggle, bgmToggle)
    VIEW_REF(Toggle, sfxToggle)
    VIEW_REF(Button, languageButton)
    VIEW_REF(Button, gdprButton)
    VIEW_REF(Button, restorePurchasesButton)
    VIEW_REF(Button, downloadDLCButton)
    VIEW_REF(Button, emailUsButton)
    VIEW_REF(LoginButtonGraphics, loginButton)
    VIEW_REF(QQuickItem, loadingScreen)
    VIEW_REF(PlayerIdDisplayGraphics, playerIdDisplay)

private:
    void AwakeFirstSetup() override;
    void CloseablePopupAfterOpeningSetup() override;
    void Cleanup() override;
    void AfterClosure() override;
    void OnDestroy() override;

    void ShowSoundSwitches();
    Task<> RestorePurchases();
    Task<> RepairContent();

    QString languageWhenOpened_;
    std::vector<std::function<void()>> closeActions_;
};

}  // namespace vellmoor
