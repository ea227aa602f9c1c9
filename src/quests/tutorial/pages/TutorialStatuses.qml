import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchFoe { x: 128; y: 24; width: 168; height: 180; name: "trufflesnout"; health: 0.6 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        spacing: 22

        IconAmount { icon: "status/icons/poison"; text: "3"; size: 48 }
        IconAmount { icon: "status/icons/burning"; text: "2"; size: 48 }
        IconAmount { icon: "status/icons/powerup"; text: "1"; size: 48 }
    }
}
