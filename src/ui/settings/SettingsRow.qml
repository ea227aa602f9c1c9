import QtQuick
import Vellmoor

// An icon and a name on the left, and whatever is put into it on the right.
Item {
    property alias icon: icon.name
    property alias key: label.key
    default property alias control: slot.data

    width: parent.width
    height: 62

    Icon { id: icon; x: 14; anchors.verticalCenter: parent.verticalCenter }
    Body {
        id: label
        x: 66
        width: slot.x - x - 8
        height: parent.height
        size: 22
        align: Qt.AlignLeft | Qt.AlignVCenter
    }
    Row { id: slot; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } }
}
