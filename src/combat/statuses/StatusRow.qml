import QtQuick
import Vellmoor

// A character's statuses in a row, charges first. When there are too many for its width, they shrink.
StatusHolderGraphics {
    id: holder

    property bool isPlayer: false
    property bool centered: false
    property real iconSize: height

    statusHolderArea: statuses
    chargingStatusHolderArea: charges
    statusTemplate: Component { StatusIcon { size: holder.iconSize; isPlayer: holder.isPlayer } }
    chargerStatusTemplate: Component { StatusIcon { size: holder.iconSize; isPlayer: holder.isPlayer; charging: true } }

    Row {
        x: holder.centered ? Math.max(0, (holder.width - width) / 2) : 0
        y: (holder.height - holder.iconSize) / 2
        spacing: 5
        scale: Math.min(1, holder.width / Math.max(1, width))
        transformOrigin: Item.Left
        Behavior on x { NumberAnimation { duration: 150 } }
        Behavior on scale { NumberAnimation { duration: 150 } }

        Row { id: charges; spacing: 5 }
        Row {
            id: statuses
            spacing: 3
            move: Transition { NumberAnimation { property: "x"; duration: 150 } }
        }
    }
}
