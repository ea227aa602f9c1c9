import QtQuick
import Vellmoor

Bar {
    id: bar

    property color tone: Theme.gold
    property alias text: caption.text
    readonly property real inner: width - 2 * Theme.outline

    // Any amount above nothing shows as at least a round drop.
    function lengthOf(amount) { return amount > 0 ? Math.max(fill.height, inner * amount / maximum) : 0 }

    implicitWidth: 240
    implicitHeight: 28
    captionLabel: caption

    Cutout {
        anchors.fill: parent
        radius: height / 2
        topColor: "#33243c"
    }
    Rectangle {
        x: fill.x
        y: fill.y
        width: bar.lengthOf(bar.trail)
        height: fill.height
        radius: fill.radius
        visible: bar.trail > bar.value
        color: bar.trailColor
    }
    Plate {
        id: fill
        x: Theme.outline
        y: Theme.outline
        width: bar.lengthOf(bar.value)
        height: bar.height - 2 * y
        radius: height / 2
        visible: bar.value > 0
        outline: 0
        tone: bar.tone

        Rectangle {
            x: fill.radius * 0.6
            y: 2
            width: fill.width - 2 * x
            height: Math.round(fill.height * 0.26)
            radius: height / 2
            color: "#47ffffff"
        }
    }
    Caption {
        id: caption
        anchors { fill: parent; margins: -4; leftMargin: 6; rightMargin: 6 }
        size: Math.max(14, Math.round(bar.height * 0.62))
        wrap: false
    }
}
