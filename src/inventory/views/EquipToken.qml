import QtQuick
import Vellmoor

// The token that an item's upgrades cost, with its hero's face in the corner.
EquipTokenGraphics {
    id: token

    property real size: 36

    width: size
    height: size
    currentEquipTokenIcon: tokenIcon
    characterIcon: hero

    Picture { id: tokenIcon; anchors.fill: parent }
    Picture { id: hero; x: token.size * 0.55; y: token.size * 0.5; width: token.size * 0.55; height: width }
}
