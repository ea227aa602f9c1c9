import QtQuick
import Vellmoor

// Sits on the lower right corner of a card.
Button {
    id: button

    x: parent.width - 32
    y: parent.height - 30
    width: Theme.touchSize
    height: Theme.touchSize

    Plate {
        anchors.centerIn: parent
        width: 30
        height: 30
        radius: 15
        outline: 2.5
        tone: Theme.purple
        scale: button.down ? 0.9 : button.lit ? 1.1 : 1

        Icon { anchors.centerIn: parent; name: "info"; size: 22 }
    }
}
