import QtQuick
import Vellmoor

// A dialog's two answers, side by side.
Row {
    readonly property alias deny: denyButton
    readonly property alias confirm: confirmationButton
    property alias denyKey: denyButton.key
    property alias confirmKey: confirmationButton.key
    property alias confirmTone: confirmationButton.tone
    property alias denyTone: denyButton.tone

    width: parent.width
    spacing: 16

    TextButton {
        id: denyButton
        width: (parent.width - parent.spacing) / 2
        key: "popup_button_no"
        tone: Theme.purple
    }
    TextButton { id: confirmationButton; width: denyButton.width; key: "popup_button_yes" }
}
