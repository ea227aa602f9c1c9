import QtQuick
import Vellmoor

// A hand that taps at its own position.
Item {
    Picture {
        x: -24
        width: 58
        height: 72
        source: "ui/art/pointing_hand"

        SequentialAnimation on y {
            loops: Animation.Infinite

            NumberAnimation { from: 12; to: -2; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { to: 12; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}
