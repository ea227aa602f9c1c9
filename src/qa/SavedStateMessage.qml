import QtQuick
import Vellmoor

// The menu's one message, over the whole of it.
SavedStatePopup {
    headerTxt: header
    progressTxt: progress
    confirmButton: answers.confirm
    negateButton: answers.deny
    okButton: ok

    PointerArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.dim }
    Item {
        id: box
        anchors.centerIn: parent
        width: 420
        height: 270

        Panel { anchors.fill: parent }
        Body {
            id: header
            objectName: "savedStateMessage"
            x: 28
            y: progress.visible ? 28 : (box.height - 88 - height) / 2
            width: parent.width - 56
            size: 22
        }
        Title { id: progress; y: 128; width: parent.width; size: Theme.titleSize; color: Theme.gold }
        ChoiceButtons {
            id: answers
            x: 28
            y: parent.height - 28 - height
            width: parent.width - 56
            confirmKey: "ui.yes"
            denyKey: "ui.no"
            confirmTone: Theme.red
        }
        TextButton {
            id: ok
            objectName: "savedStateOk"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            key: "ui.ok"
            tone: Theme.green
        }
    }
}
