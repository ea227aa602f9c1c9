import QtQuick
import Vellmoor

// A picture that swells into view beside an enemy, and shrinks away again.
Picture {
    property bool shown: false
    property real presence: shown ? 1 : 0

    width: 56
    height: 56
    visible: presence > 0
    opacity: Math.min(1, presence)
    scale: 0.4 + 0.6 * presence

    Behavior on presence { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
}
