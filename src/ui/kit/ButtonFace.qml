import QtQuick
import Vellmoor

// The raised face of a button, which sinks, greys and brightens with it. Its children ride on it.
Item {
    id: look

    required property Button button
    property real radius: Theme.radius
    property real depth: 6
    property bool glossy: true
    default property alias content: face.data
    readonly property color tone: button.interactable ? button.tone : Theme.grey

    anchors.fill: parent

    Cutout {
        anchors { fill: parent; topMargin: look.depth }
        radius: look.radius
        topColor: Qt.darker(Theme.dark(look.tone), 1.6)
    }
    Plate {
        id: face
        y: look.button.down ? look.depth - 1 : 0
        width: look.width
        height: look.height - look.depth
        radius: look.radius
        tone: look.tone

        Behavior on y { NumberAnimation { duration: 50 } }

        Rectangle {
            visible: look.glossy
            x: 7
            y: 6
            width: face.width - 2 * x
            height: face.height * 0.32
            radius: Math.min(look.radius - 6, height / 2)
            color: look.button.interactable ? "#4dffffff" : "#1fffffff"
        }
        Rectangle {
            anchors { fill: parent; margins: Theme.outline }
            radius: look.radius - Theme.outline
            opacity: look.button.lit && !look.button.down ? 0.16 : 0

            Behavior on opacity { NumberAnimation { duration: 90 } }
        }
    }
}
