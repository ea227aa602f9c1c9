import QtQuick
import Vellmoor

SettingsGraphics {
    frame: frame
    bgmToggle: bgmToggle
    sfxToggle: sfxToggle
    languageButton: languageButton
    gdprButton: gdprButton
    restorePurchasesButton: restoreButton
    downloadDLCButton: repairButton
    emailUsButton: supportButton
    loginButton: loginButton
    loadingScreen: busy
    playerIdDisplay: playerId

    // One under another, so that every caption keeps to one line in every language.
    component Action: TextButton {
        width: parent.width
        height: 56
        size: 20
        tone: Theme.purple
    }

    DialogFrame {
        id: frame
        titleKey: "settings_title"
        panelWidth: 480
        spacing: 14

        Well {
            width: parent.width
            height: options.height + 12

            Column {
                id: options
                y: 6
                width: parent.width

                SettingsRow { icon: "music"; key: "settings_music"; ToggleSwitch { id: bgmToggle } }
                SettingsRow { icon: "sound"; key: "settings_sound"; ToggleSwitch { id: sfxToggle } }
                SettingsRow {
                    icon: "language"
                    key: "settings_language"

                    TextButton {
                        id: languageButton
                        width: 150
                        height: 52
                        key: "settings_language_name"
                        tone: Theme.blue
                    }
                }
            }
        }
        HideIfCloudSaveDisabled {
            width: parent.width
            height: loginButton.height

            LoginButton { id: loginButton; width: parent.width }
        }
        Column {
            width: parent.width
            spacing: 8

            Action { id: gdprButton; icon: "privacy"; key: "settings_consent" }
            Action { id: supportButton; icon: "mail"; key: "settings_support" }
            Action { id: restoreButton; icon: "refresh"; key: "settings_restore" }
            Action { id: repairButton; icon: "anvil"; key: "settings_repair" }
        }
        LegalLinks {}
        PlayerIdDisplay { id: playerId; width: parent.width }
    }
    BusyCover { id: busy; visible: false; label.key: "settings_restoring" }
}
