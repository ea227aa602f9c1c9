import QtQuick
import Vellmoor

// What every popup stands in: the dimmed screen, a panel with a title and a close button, and the way in and out.
// Children go into the content area.
Item {
    id: frame

    property alias title: banner.text
    property alias titleKey: banner.key
    property alias tone: banner.tone
    property bool closable: true
    property real panelWidth: 480
    property real panelHeight: contentHeight + 92
    property real contentHeight: 320
    default property alias content: area.data

    readonly property alias animator: animator
    readonly property alias closeButton: closeButton
    readonly property alias outsideButton: outsideButton
    readonly property alias titleLabel: banner.label
    readonly property alias panel: window

    width: 540
    height: 960

    Button {
        id: outsideButton
        anchors.fill: parent
        sound: ""

        Rectangle { anchors.fill: parent; color: Theme.dim; DimsTheScreen {} }
    }
    Item {
        id: window
        anchors { centerIn: parent; verticalCenterOffset: 8 }
        width: frame.panelWidth
        height: frame.panelHeight

        PointerArea { anchors.fill: parent }
        Panel { anchors.fill: parent }
        Banner {
            id: banner
            anchors.horizontalCenter: parent.horizontalCenter
            y: -24
            width: parent.width - (frame.closable ? 116 : 80)
            visible: text !== ""

            PointerArea { anchors.fill: parent }
        }
        Item { id: area; anchors { fill: parent; margins: 28; topMargin: 64 } }
        CloseButton { id: closeButton; x: Math.min(parent.width - 38, frame.width - window.x - width - 4); y: -14; visible: frame.closable }
    }
    Animator {
        id: animator
        realTime: true

        Clip {
            name: "in-setup"
            length: 0
            Track { target: outsideButton; property: "opacity"; keys: [0, 0] }
            Track { target: window; property: "opacity"; keys: [0, 0] }
        }
        Clip {
            name: "in"
            length: 0.24
            Track { target: outsideButton; property: "opacity"; keys: [0, 0, 0.7, 1] }
            Track { target: window; property: "opacity"; keys: [0, 0, 0.35, 1] }
            Track { target: window; property: "scale"; keys: [0, 0.7, 1, 1]; ease: Easing.OutBack }
        }
        Clip {
            name: "out"
            length: 0.16
            Track { target: outsideButton; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: window; property: "opacity"; keys: [0.3, 1, 1, 0] }
            Track { target: window; property: "scale"; keys: [0, 1, 1, 0.8]; ease: Easing.InQuad }
        }
    }
}
