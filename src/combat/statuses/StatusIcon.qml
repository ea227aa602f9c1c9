import QtQuick
import Vellmoor

// A status on a token: round for a buff, square for a debuff and a diamond for a charge.
StatusGraphics {
    id: status

    property real size: 42
    property bool charging: false
    property string classification
    readonly property bool harmful: classification === "Debuff"
    readonly property color tone: harmful ? "#7e2a44" : classification === "Buff" ? "#2c6a70" : Theme.panel

    width: size
    height: size
    tooltipButton: button
    baseIcon: picture
    iconAfterStackChange: echo
    statusAnimator: motion
    animator: entrance
    stackHolder: number
    stack: number

    Item {
        id: body
        anchors.fill: parent

        Item {
            id: token
            anchors.fill: parent
            scale: button.down ? 0.9 : button.lit ? 1.08 : 1

            Plate {
                anchors.fill: parent
                anchors.margins: status.charging ? 3 : 0
                rotation: status.charging ? 45 : 0
                radius: status.harmful || status.charging ? 9 : width / 2
                tone: status.tone
                outline: 2
                outlineColor: status.charging ? Theme.gold : Theme.ink
            }
            Picture { id: picture; anchors.fill: parent; anchors.margins: 3; oversampling: 1.5 }
            Picture { id: echo; anchors.fill: picture; opacity: 0; oversampling: 1.5 }
        }
        Caption {
            id: number
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: -3; bottomMargin: -6 }
            size: 19
            outline: 3
        }
    }
    Button {
        id: button
        anchors.centerIn: parent
        width: status.size + 2
        height: Theme.touchSize
    }

    Animator {
        id: entrance
        initial: "StatusIn"

        Clip { name: "StatusIn"; length: 0.28
            Track { target: body; property: "scale"; keys: [0, 2.4, 0.6, 0.85, 1, 1] }
            Track { target: body; property: "opacity"; keys: [0, 0, 0.4, 1, 1, 1] } }
    }
    Animator {
        id: motion
        initial: status.charging ? "chargin_idle" : "stackidle"

        Clip { name: "stackidle"; length: 2.6; loop: true
            Track { target: picture; property: "scale"; keys: [0, 1, 0.5, 1.08, 1, 1] }
            Track { target: picture; property: "rotation"; keys: [0, 0, 0.25, 3, 0.75, -3, 1, 0] }
            Track { target: echo; property: "opacity"; keys: [0, 0, 1, 0] } }
        Clip { name: "chargin_idle"; length: 1.2; loop: true
            Track { target: picture; property: "scale"; keys: [0, 1, 0.2, 1.15, 1, 1] }
            Track { target: echo; property: "scale"; keys: [0, 1, 1, 1.7] }
            Track { target: echo; property: "opacity"; keys: [0, 0, 0.15, 0.5, 1, 0] } }
        Clip { name: "stack"; length: 0.28
            Track { target: picture; property: "scale"; keys: [0, 1, 0.55, 0.8, 0.75, 1.35, 1, 1] }
            Track { target: echo; property: "scale"; keys: [0, 2.4, 0.55, 1, 1, 1] }
            Track { target: echo; property: "opacity"; keys: [0, 0, 0.55, 1, 1, 0] } }
        Clip { name: "nostack"; length: 0.28
            Track { target: picture; property: "rotation"; keys: [0, 0, 0.2, -18, 0.5, 16, 0.8, -8, 1, 0] } }
        Clip { name: "Chargin+"; length: 0.28
            Track { target: picture; property: "scale"; keys: [0, 1, 0.6, 1.5, 1, 1] }
            Track { target: echo; property: "scale"; keys: [0, 3, 0.6, 1.2, 1, 1] }
            Track { target: echo; property: "opacity"; keys: [0, 0, 0.5, 0.9, 1, 0] } }
        Clip { name: "Chargin-"; length: 0.45
            Track { target: picture; property: "scale"; keys: [0, 1.4, 0.5, 0.5, 1, 1] }
            Track { target: echo; property: "scale"; keys: [0, 1, 1, 3.5] }
            Track { target: echo; property: "opacity"; keys: [0, 1, 1, 0] } }
    }
}
