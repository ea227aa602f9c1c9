import QtQuick
import Vellmoor

CardPlayAreaGraphics {
    id: area

    width: 540
    height: 580
    opacity: 0
    limitLine: line

    Rectangle {
        y: area.height - height
        width: area.width
        height: 110
        gradient: Gradient {
            GradientStop { position: 0; color: "#00ffd970" }
            GradientStop { position: 1; color: "#99ffd970" }
        }
    }
    Rectangle { id: line; y: area.height - 2; width: area.width; height: 4; color: Theme.cream }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: area.height - 34
        spacing: 40

        Repeater { model: 8; Icon { name: "arrow_up"; size: 28 } }
    }
}
