import QtQuick
import Vellmoor

// A line in which a tester types a name.
Item {
    property alias input: input
    property alias placeholderKey: placeholder.key

    height: 56

    Well { anchors.fill: parent }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.cream
        selectionColor: Theme.purple
        font { family: "Cabin"; bold: true; pixelSize: Theme.bodySize }
        selectByMouse: true
        clip: true
    }
    Body {
        id: placeholder
        anchors.fill: input
        size: 18
        color: Theme.muted
        align: Qt.AlignLeft | Qt.AlignVCenter
        wrap: false
        visible: input.text === "" && !input.activeFocus
    }
}
