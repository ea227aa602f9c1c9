import QtQuick
import Vellmoor

EmblemTooltipPopupGraphics {
    width: 540
    height: 960
    outsideCloseButton: outsideButton
    closeButton: closeButton
    playerEmblemTooltip: block
    animator: animator

    Button {
        id: outsideButton
        anchors.fill: parent
        opacity: 0
        sound: ""

        Rectangle { anchors.fill: parent; color: Theme.dim; DimsTheScreen {} }
    }
    EmblemInfoHolderGraphics {
        id: block
        anchors.centerIn: parent
        width: 460
        height: Math.max(140, words.height + 52)
        opacity: 0
        iconImage: icon
        title: title
        description: description

        Panel { anchors.fill: parent }
        Well { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 88; height: 88
            Picture { id: icon; anchors { fill: parent; margins: 10 } }
        }
        Column {
            id: words
            x: 128
            anchors.verticalCenter: parent.verticalCenter
            width: 304
            spacing: 4

            Title { id: title; width: parent.width; size: 22; color: Theme.gold; align: Qt.AlignLeft }
            Body { id: description; width: parent.width; size: 19; align: Qt.AlignLeft }
        }
        CloseButton { id: closeButton; x: parent.width - 38; y: -14 }
    }
    Animator {
        id: animator
        realTime: true

        Clip {
            name: "CT_Player_in"
            length: 0.2
            Track { target: outsideButton; property: "opacity"; keys: [0, 0, 1, 1] }
            Track { target: block; property: "opacity"; keys: [0, 0, 0.5, 1] }
            Track { target: block; property: "offsetY"; keys: [0, 60, 1, 0]; ease: Easing.OutBack }
        }
        Clip {
            name: "CT_Player_out"
            length: 0.14
            Track { target: outsideButton; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: block; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: block; property: "offsetY"; keys: [0, 0, 1, 40]; ease: Easing.InQuad }
        }
    }
}
