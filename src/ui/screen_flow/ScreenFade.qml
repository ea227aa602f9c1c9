import QtQuick
import Vellmoor

// The loading scene: the old screen fades to ink. ScreenReveal then fades the new one in. A change of screen waits for
// the fade, as long as DelayAfterLoading in SceneStackManagerConfig.json.
ScreenFadeGraphics {
    Rectangle {
        anchors.fill: parent
        color: Theme.ink

        NumberAnimation on opacity { from: 0; to: 1; duration: 130 }
    }
}
