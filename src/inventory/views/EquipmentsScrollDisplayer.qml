import QtQuick
import Vellmoor

// Every item as a tile, in rows; only the rows near sight hold real tiles. `emptyKey` is said when nothing is listed.
EquipmentsScrollDisplayerGraphics {
    id: list

    property real tileSize: 104
    property alias emptyKey: emptyText.key

    shellSize: tileSize
    emptyVisualsGroup: empty
    inventoryItemFrameController: Component { ItemFrame { size: list.tileSize; badges: true } }
    itemContentHolder: shells
    itemFramePoolHolder: pool
    scrollViewMask: scroll
    scrollRect: scroll

    Well { anchors.fill: parent }
    ScrollArea {
        id: scroll
        objectName: "EquipmentsList"
        anchors { fill: parent; margins: 4 }
        // Room for the badges over the first row.
        padding: 22
        content: shells

        Item { id: shells; width: parent.width; height: 0 }
    }
    Item { id: pool; visible: false }
    Column {
        id: empty
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "armor"; size: 72; greyed: true }
        Body { id: emptyText; width: parent.width; color: Theme.muted; key: "inventory.empty" }
    }
}
