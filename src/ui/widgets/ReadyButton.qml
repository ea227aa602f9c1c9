import QtQuick
import Vellmoor

ReadyButtonGraphics {
    implicitWidth: 150
    implicitHeight: 62
    button: endTurnButton
    readyState: ready
    waitState: waiting
    animator: motion

    Button {
        id: endTurnButton
        anchors.fill: parent
        tone: Theme.gold

        ButtonFace {
            id: face
            button: endTurnButton

            Title { id: ready; anchors { fill: parent; margins: 9 } key: "ReadyButton_EndTurn"; size: 23; wrap: false }
            Title { id: waiting; anchors.fill: ready; key: "ReadyButton_Wait"; size: 23; opacity: 0.7; visible: false }
        }
    }
    Animator {
        id: motion

        Clip { name: "Normal"
            Track { target: face; property: "scale"; keys: [0, 1] }
            Track { target: face; property: "rotation"; keys: [0, 0] } }
        Clip { name: "CallForAttention"; length: 1.1; loop: true
            Track { target: face; property: "scale"; keys: [0, 1, 0.2, 1.1, 0.6, 1] }
            Track { target: face; property: "rotation"; keys: [0.1, 0, 0.2, -3, 0.32, 3, 0.44, -1.5, 0.56, 0] } }
        Clip { name: "WaitCue"; length: 0.6
            Track { target: face; property: "scale"; keys: [0, 1] }
            Track { target: face; property: "rotation"; keys: [0, 0] }
            Track { target: waiting; property: "scale"; keys: [0, 1, 0.25, 1.25, 1, 1]; ease: Easing.OutCubic }
            Track { target: waiting; property: "opacity"; keys: [0, 0.7, 0.1, 1, 0.7, 1, 1, 0.7] } }
    }
}
