import QtQuick
import Vellmoor

// One place of the merge. Empty it shows a socket; as a place for an identical item, a faded copy of the main item;
// as a place for an item of the same quality, the attribute's mark on the tier's colour.
MergeSlotGraphics {
    id: slot

    property real size: 104

    width: size
    height: size
    itemFrame: frame
    equipTypeIcon: mark
    equipTypeBackground: quality
    itemOverlay: copyOverlay
    chaoticFrame: chaotic
    itemFrameAnimator: animator

    Well { anchors.fill: parent; radius: 16 * slot.size / 100 }
    Icon { anchors.centerIn: parent; name: "plus"; size: slot.size * 0.3; opacity: 0.35 }
    Plate {
        id: quality
        anchors.fill: parent
        radius: 16 * slot.size / 100
        tone: slot.qualityColor
        opacity: 0.8

        Picture { id: mark; anchors { fill: parent; margins: slot.size * 0.2 } opacity: 0.85 }
    }
    Cutout { id: chaotic; anchors.fill: parent; radius: 16 * slot.size / 100; outline: 4; outlineColor: "#ff5ad8" }
    ItemFrame {
        id: frame
        objectName: slot.objectName + "Item"
        size: slot.size

        Item {
            id: copyOverlay
            anchors.fill: parent

            Rectangle { anchors.fill: parent; radius: 16 * slot.size / 100; color: Theme.ink; opacity: 0.55 }
            Icon { anchors.centerIn: parent; name: "plus"; size: slot.size * 0.4 }
        }
    }
    Animator {
        id: animator

        Clip {
            name: "Equipment_MergeResult_out"
            length: 0.3
            Track { target: frame; property: "scale"; keys: [0, 1, 0.3, 1.12, 1, 0]; ease: Easing.InBack }
            Track { target: frame; property: "opacity"; keys: [0, 1, 0.7, 1, 1, 0] }
        }
    }
}
