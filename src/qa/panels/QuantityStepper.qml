import QtQuick
import Vellmoor

// A quantity typed in its field, or stepped by one with the buttons on either side.
AddSubtractButtons {
    property alias field: field
    property alias input: field.input

    width: 180
    height: 56
    add: add
    subtract: subtract

    IconButton { id: subtract; anchors.verticalCenter: parent.verticalCenter; size: 44; icon: "minus" }
    NameField { id: field; objectName: "quantityField"; x: 48; width: parent.width - 96; input.font.pixelSize: 18 }
    IconButton { id: add; x: parent.width - width; anchors.verticalCenter: parent.verticalCenter; size: 44; icon: "plus" }
}
