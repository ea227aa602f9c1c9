import QtQuick
import Vellmoor

// A ribbon with a title.
Item {
    id: banner

    property alias text: label.text
    property alias key: label.key
    readonly property alias label: label
    property color tone: Theme.red
    readonly property real notch: height * 0.28

    implicitWidth: 400
    implicitHeight: 60

    Cutout {
        y: 5
        points: ribbon.points
        topColor: Theme.ink
        opacity: 0.35
    }
    Cutout {
        id: ribbon
        outline: 3.5
        points: [0, 0, banner.width, 0, banner.width - banner.notch, banner.height / 2, banner.width, banner.height,
            0, banner.height, banner.notch, banner.height / 2]
        topColor: Theme.light(banner.tone)
        bottomColor: Theme.dark(banner.tone)
    }
    Rectangle {
        x: banner.notch
        y: banner.height * 0.1
        width: banner.width - 2 * x
        height: banner.height * 0.06
        radius: height / 2
        color: "#40ffffff"
    }
    Title {
        id: label
        anchors { fill: parent; margins: 4; leftMargin: banner.notch + 14; rightMargin: banner.notch + 14 }
        size: Math.max(14, Math.round(banner.height * 0.52))
    }
}
