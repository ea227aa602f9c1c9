import QtQuick
import Vellmoor

Button {
    id: button

    property alias text: caption.text
    property alias key: caption.key
    property real size: Math.round(Math.min(height * 0.37, 36))
    default property alias content: face.content
    // The caption, for a view that writes it.
    readonly property alias label: caption

    implicitWidth: 200
    implicitHeight: 66
    tone: Theme.gold
    captionLabel: caption

    ButtonFace {
        id: face
        button: button
        radius: Math.min(Theme.radius, button.height / 4)

        Row {
            anchors.centerIn: parent
            spacing: 8
            opacity: button.interactable ? 1 : 0.7

            Icon {
                id: symbol
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: button.icon
                size: Math.round(button.height * 0.54)
                greyed: !button.interactable
                greyable: true
            }
            Title {
                id: caption
                visible: text !== ""
                height: button.height - 18
                maxWidth: button.width - 30 - (button.icon === "" ? 0 : symbol.width + 8)
                size: button.size
                // Two lines crowd the face's shine, so a caption shrinks a little to stay on one first.
                oneLineSize: Math.max(14, Math.round(button.size * 0.75))
            }
        }
    }
}
