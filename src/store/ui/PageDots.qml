import QtQuick
import Vellmoor

// A dot for each page of a paged section.
ScrollSnapPositionDisplayerGraphics {
    id: dots

    component Dot: ScrollSnapPositionToggle {
        width: 22
        height: 22
        toggleImage: face
        onColor: Theme.gold
        offColor: Theme.dark(Theme.panel)

        Rectangle {
            id: face
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            border { width: 3; color: Theme.ink }
        }
    }

    width: parent.width
    height: 24
    togglesParent: row
    originalToggle: first
    toggleTemplate: Component { Dot {} }

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Dot { id: first }
    }
}
