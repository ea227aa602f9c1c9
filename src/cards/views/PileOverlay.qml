import QtQuick
import Vellmoor

CardGridPositionCalculator {
    id: overlay

    property bool waitsForTouch: false

    width: 540
    height: 960
    gridLayoutGroup: grid
    places: Array.from(grid.children)

    Rectangle {
        anchors.fill: parent
        color: Theme.dim

        NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
    }
    CenterFixedGridLayoutGroup {
        id: grid
        y: 70
        width: 540
        height: 730
        cellSize: Qt.size(160, 224)
        spacing: Qt.size(16, 20)
        childAlignment: Qt.AlignCenter

        Item {} Item {} Item {}
        Item {} Item {} Item {}
        Item {} Item {} Item {}
    }
    Plate {
        x: 110
        y: 826
        width: 320
        height: 52
        radius: 26
        visible: overlay.waitsForTouch

        Title { anchors { fill: parent; margins: 8 } size: 22; key: "hand_cards_added" }
    }
}
