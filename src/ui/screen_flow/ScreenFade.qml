import QtQuick
import Vellmoor

// The loading scene: the old screen fades to ink. ScreenReveal then fades the new one in.
ScreenFadeGraphics {
    Rectangle {
        anchors.fill: parent
        color: Theme.ink

        NumberAnimation on opacity { from: 0; to: 1; duration: 130 }
    }
}
