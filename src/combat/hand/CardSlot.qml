import QtQuick
import Vellmoor

CardSlotGraphics {
    width: 160
    height: 224
    animator: animator
    stickiness: web

    Well {
        anchors { fill: parent; margins: 4 }
        opacity: 0.6

        Icon { anchors.centerIn: parent; name: "cards"; size: 64; opacity: 0.16 }
    }
    Picture {
        id: web
        source: "card-config/sticky_web"
        opacity: 0

        Icon { x: 56; y: 30; name: "ui/art/padlock"; size: 48 }
    }
    Animator {
        id: animator

        Clip {
            name: "SticknessIn"
            length: 0.3
            next: "SticknessIdle"
            Track { target: web; property: "opacity"; keys: [0, 0, 0.5, 1] }
            Track { target: web; property: "scale"; keys: [0, 1.5, 1, 1]; ease: Easing.OutBack }
        }
        Clip {
            name: "SticknessIdle"
            length: 2
            loop: true
            Track { target: web; property: "scale"; keys: [0, 1, 0.5, 1.025, 1, 1] }
        }
        Clip {
            name: "SticknessOut"
            length: 0.3
            Track { target: web; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: web; property: "scale"; keys: [0, 1, 1, 1.25] }
        }
    }
}
