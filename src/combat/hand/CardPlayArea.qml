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
    Caption { y: area.height - 32; width: area.width; size: 18; key: "hand_play_line" }
}
