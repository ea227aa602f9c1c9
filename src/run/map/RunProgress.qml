import QtQuick
import Vellmoor

ProgressionStatusGraphics {
    width: 440
    height: 110
    progressionSlider: road
    balloonText: count
    animator: animator
    victoriousImage: glad
    defeatedImage: beaten

    ProgressBar { id: road; x: 22; y: 66; width: parent.width - 98; height: 26 }
    Icon { x: 0; y: 52; name: "flag"; size: 48 }
    Plate {
        id: boss
        x: parent.width - width
        y: 50
        width: 58
        height: 58
        radius: 29
        tone: Theme.red

        Icon { anchors.centerIn: parent; name: "skull"; size: 42 }
    }
    Item {
        id: marker
        x: road.x + road.width * road.value / Math.max(road.maximum, 1)

        Picture { id: glad; x: -42; y: 34; width: 84; height: 84; opacity: 1 - beaten.opacity }
        Picture { id: beaten; anchors.fill: glad; opacity: 0 }
        Bubble {
            x: -38
            y: -8
            width: 76
            height: 34

            Body { id: count; anchors.fill: parent; parchment: true; wrap: false }
        }
    }
    Animator {
        id: animator

        Clip {
            name: "Progression_Idle"
            length: 1.2
            loop: true
            Track { target: glad; property: "rotation"; keys: [0, -5, 0.5, 5, 1, -5] }
            Track { target: beaten; property: "opacity"; keys: [0, 0] }
            Track { target: boss; property: "scale"; keys: [0, 1] }
        }
        Clip {
            name: "Progression_Boss"
            length: 0.7
            loop: true
            Track { target: glad; property: "rotation"; keys: [0, -5, 0.5, 5, 1, -5] }
            Track { target: beaten; property: "opacity"; keys: [0, 0] }
            Track { target: boss; property: "scale"; keys: [0, 1, 0.3, 1.25, 1, 1] }
        }
        Clip {
            name: "Progression_Death"
            length: 0.4
            Track { target: beaten; property: "opacity"; keys: [0, 0, 1, 1] }
            Track { target: boss; property: "scale"; keys: [0, 1] }
        }
        Clip {
            name: "Progression_Death_Boss"
            length: 0.4
            Track { target: beaten; property: "opacity"; keys: [0, 0, 1, 1] }
            Track { target: boss; property: "scale"; keys: [0, 1, 1, 1.25] }
        }
    }
}
