import QtQuick
import Vellmoor

// The loading scene: the old screen fades to ink, and the new one out of it.
ScreenFadeGraphics {
    reveal: Component {
        Rectangle {
            anchors.fill: parent
            color: Theme.ink
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.ink

        NumberAnimation on opacity {
            from: 0
            to: 1
            duration: 130
        }
    }
}
