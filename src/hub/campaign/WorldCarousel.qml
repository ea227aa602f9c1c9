import QtQuick
import Vellmoor

WorldSelectorGraphics {
    width: 540
    height: 620
    opacity: 0
    prevWorldButton: prevWorldButton
    nextWorldButton: nextWorldButton
    prevWorldSlot: first
    currentWorldSlot: second
    nextWorldSlot: third

    component Arrow: Button {
        property bool pointsLeft: false

        y: 284
        width: 56
        height: 96
        visible: false
        scale: down ? 0.9 : lit ? 1.1 : 1

        Cutout {
            anchors.centerIn: parent
            width: 34
            height: 64
            points: parent.pointsLeft ? [34, 0, 0, 32, 34, 64] : [0, 0, 34, 32, 0, 64]
            topColor: Theme.cream
            bottomColor: Theme.dark(Theme.gold)
        }
    }

    WorldSlotGraphics { id: first; x: -540; visible: Math.abs(x) < 540 }
    WorldSlotGraphics { id: second; visible: Math.abs(x) < 540 }
    WorldSlotGraphics { id: third; x: 540; visible: Math.abs(x) < 540 }

    Arrow { id: prevWorldButton; x: 2; pointsLeft: true }
    Arrow { id: nextWorldButton; x: 482 }
}
