import QtQuick
import Vellmoor

GenericRewardItemGraphics {
    id: item

    property real size: 96

    width: size
    height: size + 8 + (name.visible ? name.height + 2 : 0)
    icon: symbol
    quantityText: quantity
    nameText: name
    claimedOverlay: claimed

    Plate { width: item.size; height: item.size; tone: Theme.plum; radius: item.size / 6 }
    Picture { width: item.size; height: item.size; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.5 }
    Picture { id: symbol; x: item.size * 0.13; y: item.size * 0.08; width: item.size * 0.74; height: width }
    Pill {
        x: (item.size - width) / 2
        y: item.size + 8 - height
        width: item.size * 0.8
        height: Math.max(24, item.size * 0.28)

        Caption { id: quantity; anchors.fill: parent; wrap: false; size: Math.max(15, Math.round(item.size * 0.21)) }
    }
    // As wide as the picture and the gap beside it in a grid, so that a token's name keeps to two lines.
    Caption {
        id: name
        x: -5
        y: item.size + 10
        width: item.size + 10
        height: 36
        size: 15
        visible: false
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
