import QtQuick
import Vellmoor

CardCombatGraphics {
    id: card

    width: 160
    height: 224
    face: face
    touchArea: handCard
    animator: animator
    focusAnimator: focusAnimator
    refusalAnimator: refusalAnimator

    Item {
        id: lift
        anchors.fill: parent
        transform: [
            Rotation { origin { x: 80; y: 112 } axis { x: 1; y: 0; z: 0 } angle: card.tilt.x },
            Rotation { origin { x: 80; y: 112 } axis { x: 0; y: 1; z: 0 } angle: card.tilt.y }
        ]
        rotation: card.tilt.y / 4

        Item {
            id: body
            anchors.fill: parent

            Picture {
                anchors.centerIn: parent
                source: "card-config/card_glow"
                visible: card.armed

                SequentialAnimation on scale {
                    running: card.armed
                    loops: Animation.Infinite

                    NumberAnimation { from: 1.02; to: 1.09; duration: 320; easing.type: Easing.OutSine }
                    NumberAnimation { to: 1.02; duration: 320; easing.type: Easing.InSine }
                }
            }
            CardFace { id: face }
        }
    }
    PointerArea { id: handCard; anchors.fill: parent; keepsDrag: true }
    CardAnimator { id: animator; body: body }
    Animator {
        id: focusAnimator

        // It grows to a size that is easy to read.
        Clip {
            name: "FocusIn"
            length: 0.14
            Track { target: lift; property: "scale"; keys: [0, 1, 1, card.heldScale]; ease: Easing.OutBack }
            Track { target: lift; property: "offsetY"; keys: [0, 0, 1, -card.heldRise]; ease: Easing.OutCubic }
        }
        Clip {
            name: "FocusOut"
            length: 0.14
            Track { target: lift; property: "scale"; keys: [0, card.heldScale, 1, 1] }
            Track { target: lift; property: "offsetY"; keys: [0, -card.heldRise, 1, 0] }
        }
    }
    Animator {
        id: refusalAnimator

        // A shake of the head: not now.
        Clip {
            name: "Refused"
            length: 0.36
            Track { target: face; property: "offsetX"; keys: [0, 0, 0.12, -8, 0.3, 7, 0.5, -5, 0.72, 3, 1, 0] }
        }
    }
}
