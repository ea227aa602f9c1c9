import QtQuick
import Vellmoor

GenericRewardItemGraphics {
    id: item

    property real size: 96

    width: size
    height: size + 8
    icon: symbol
    quantityText: quantity
    claimedOverlay: claimed

    Plate { width: item.size; height: item.size; tone: Theme.plum; radius: item.size / 6 }
    Picture { width: item.size; height: item.size; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.5 }
    Picture { id: symbol; x: item.size * 0.13; y: item.size * 0.08; width: item.size * 0.74; height: width }
    Pill {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: item.size * 0.8
        height: Math.max(24, item.size * 0.28)

        Caption { id: quantity; anchors.fill: parent; wrap: false; size: Math.max(15, Math.round(item.size * 0.21)) }
    }
    Item {
        id: claimed
        width: item.size
        height: item.size
        visible: false

        Rectangle { anchors.fill: parent; radius: item.size / 6; color: Theme.ink; opacity: 0.55 }
        Icon { anchors.centerIn: parent; name: "check"; size: item.size * 0.56 }
    }
}
