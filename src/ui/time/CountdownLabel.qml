import QtQuick
import Vellmoor

CountdownLabelGraphics {
    property alias size: row.size
    property alias color: row.color
    property alias icon: row.icon
    // Empty until a countdown has started.
    readonly property alias text: row.text

    implicitWidth: row.width
    implicitHeight: row.height
    label: row.label

    IconAmount { id: row; anchors.centerIn: parent; icon: "clock"; size: 26 }
}
