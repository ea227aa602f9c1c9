import QtQuick
import Vellmoor

// A ring of gems that light up in turn.
Item {
    id: spinner

    property real phase

    width: 96
    height: 96

    NumberAnimation on phase { from: 0; to: 8; duration: 1000; loops: Animation.Infinite; running: spinner.visible }
    Repeater {
        model: 8

        Plate {
            required property int index

            x: spinner.width / 2 - 11 + 37 * Math.sin(index * Math.PI / 4)
            y: spinner.height / 2 - 11 - 37 * Math.cos(index * Math.PI / 4)
            width: 22
            height: 22
            radius: 4
            rotation: 45 + index * 45
            scale: 1 - 0.075 * ((spinner.phase - index + 8) % 8)
            tone: Theme.gold
        }
    }
}
