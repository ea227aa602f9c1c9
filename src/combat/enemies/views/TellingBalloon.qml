import QtQuick
import Vellmoor

// It has no size: it is the tip of the balloon's tail.
TellingBalloonGraphics {
    actionIcon: mainIcon
    secondaryImage: badge
    secondImage: ally
    valueLabel: number
    animator: motion
    tellingButton: intent

    // Opening and closing move `pop`, and the resting states move `hover`.
    Item {
        id: pop
        opacity: 0

        Item {
            id: hover

            Button {
                id: intent
                x: -width / 2
                y: -height - 12
                width: Math.max(56, contents.width + 22)
                height: 50
                transformOrigin: Item.Bottom
                scale: down ? 0.94 : lit ? 1.06 : 1

                Behavior on scale { NumberAnimation { duration: 80 } }

                Cutout { id: aura; anchors.fill: parent; anchors.margins: -5; radius: 17; outline: 0; topColor: "#ffc93c"; opacity: 0 }
                Bubble { anchors.fill: parent }
                Item {
                    id: contents
                    anchors.centerIn: parent
                    width: number.visible ? number.x + number.width : number.x - 4
                    height: 38

                    Picture { id: mainIcon; width: 38; height: 38 }
                    Picture { id: badge; x: 22; y: 15; width: 26; height: 26 }
                    Picture { id: ally; x: 40; width: 38; height: 38 }
                    Body {
                        id: number
                        x: ally.visible ? 82 : badge.visible ? 53 : 42
                        anchors.verticalCenter: parent.verticalCenter
                        size: 26
                        wrap: false
                        parchment: true
                    }
                }
            }
        }
    }

    component Rest: Clip {
        id: rest

        property var glow: [0, 0]
        property var beat: [0, 1]
        property var sway: [0, 0]

        loop: true
        Track { target: hover; property: "offsetY"; keys: [0, 0, 0.5, -4, 1, 0] }
        Track { target: hover; property: "rotation"; keys: rest.sway }
        Track { target: aura; property: "opacity"; keys: rest.glow }
        Track { target: number; property: "scale"; keys: rest.beat }
    }
    component Change: Clip {
        id: change

        property var size: [0, 1]
        property var shown: [0, 1]
        property var tilt: [0, 0]

        length: 0.33
        Track { target: pop; property: "scale"; keys: change.size }
        Track { target: pop; property: "opacity"; keys: change.shown }
        Track { target: pop; property: "rotation"; keys: change.tilt }
    }

    Animator {
        id: motion

        Change { name: "enemy_telling_in"; size: [0, 0.2, 0.35, 1, 0.6, 1.15, 1, 1]; shown: [0, 0, 0.3, 1] }
        Change { name: "enemy_telling_out"; size: [0, 1, 0.4, 1.25, 1, 0.3]; shown: [0.55, 1, 1, 0] }
        Change { name: "enemy_telling_off"; length: 0; shown: [0, 0] }
        Change { name: "enemy_telling_unleash_in"; length: 0.4; size: [0, 1, 0.8, 1.3, 1, 1]; tilt: [0, 0, 0.2, -8, 0.4, 8, 0.6, -10, 0.8, 10, 1, 0] }
        Change { name: "enemy_telling_unleash_out"; size: [0, 1, 1, 1.9]; shown: [0.2, 1, 1, 0] }
        Rest { name: "enemy_telling_idle"; length: 2.2 }
        Rest { name: "enemy_telling_buffs"; length: 1.1; glow: [0, 0.4, 0.5, 1, 1, 0.4]; beat: [0, 1, 0.5, 1.15, 1, 1] }
        Rest { name: "enemy_telling_unleash_idle"; length: 1.4; sway: [0, 0, 0.25, -4, 0.75, 4, 1, 0] }
    }
}
