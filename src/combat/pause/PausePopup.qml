import QtQuick
import Vellmoor

PauseGraphics {
    frame: frame
    giveUpButton: giveUp
    bgmToggle: bgmToggle
    sfxToggle: sfxToggle
    comboToggle: comboToggle
    gameSpeedToggles: [speed1, speed15, speed2]
    gameVersionLabel: version
    playerIdLabel: playerId
    extraCloseButtons: [resume]

    component Speed: Toggle {
        id: speed

        property alias text: caption.text

        width: 70
        height: 50
        tone: on ? Theme.green : Theme.plum

        ButtonFace { button: speed; radius: 12; Caption { id: caption; anchors.centerIn: parent; size: 20 } }
    }

    DialogFrame {
        id: frame
        titleKey: "pause_title"
        panelWidth: 480
        spacing: 18

        Well {
            width: parent.width
            height: options.height + 12

            Column {
                id: options
                y: 6
                width: parent.width

                SettingsRow { icon: "music"; key: "settings_music"; ToggleSwitch { id: bgmToggle } }
                SettingsRow { icon: "sound"; key: "settings_sound"; ToggleSwitch { id: sfxToggle } }
                SettingsRow { icon: "sparkles"; key: "pause_combo"; ToggleSwitch { id: comboToggle } }
                SettingsRow {
                    icon: "fast"
                    key: "pause_speed"

                    Row {
                        spacing: 6

                        Speed { id: speed1; text: "1x" }
                        Speed { id: speed15; text: "1.5x" }
                        Speed { id: speed2; text: "2x" }
                    }
                }
            }
        }
        Row {
            spacing: 16

            TextButton { id: giveUp; width: 204; icon: "flag"; key: "pause_give_up"; tone: Theme.red }
            TextButton { id: resume; width: 204; icon: "play"; key: "pause_resume" }
        }
        Column {
            Body { id: version; width: frame.rowWidth; size: 15; color: Theme.muted }
            Body { id: playerId; width: frame.rowWidth; size: 15; color: Theme.muted }
        }
    }
}
