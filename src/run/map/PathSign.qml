import QtQuick
import Vellmoor

AdventurePathGraphics {
    id: sign

    // Where it points: -1 to the left, 0 ahead, 1 to the right.
    property int way: 0

    width: 420
    height: 260
    visible: false
    combatIcon: symbol
    pathSelectorRibbon: ribbon
    header: ribbon.label
    kindText: kind
    enemyNameTexts: [first, second, third]
    eventDescriptionText: description
    selectPathButton: choose
    pathAnimator: animator

    Button {
        id: choose
        anchors.fill: parent

        Item {
            anchors.fill: parent
            scale: choose.down ? 0.96 : choose.lit ? 1.03 : 1

            Behavior on scale { NumberAnimation { duration: 80 } }

            Picture {
                anchors.fill: parent
                source: "run/events/sign_" + ["left", "ahead", "right"][sign.way + 1]
                stretch: true
            }
            Plate {
                id: notice
                x: 68 - sign.way * 22
                y: 58
                width: 284
                height: 144
                radius: 10
                tone: Theme.parchment

                Column {
                    x: 88
                    y: 81 - height / 2
                    width: 188
                    spacing: 4

                    // The first enemy, the boss or the leader, has room for a long name on two full-sized lines
                    // unless two others share the sign.
                    Body { id: first; width: parent.width; height: third.visible ? 34 : second.visible ? 62 : description.visible ? 36 : 96; title: true; size: 23; parchment: true }
                    Body { id: second; width: parent.width; height: 34; title: true; size: 23; parchment: true }
                    Body { id: third; width: parent.width; height: 34; title: true; size: 23; parchment: true }
                    Body { id: description; width: parent.width; height: 68; size: 18; parchment: true; visible: text !== "" }
                }
                Plate {
                    x: 9
                    y: 42
                    width: 76
                    height: 76
                    radius: 38

                    Picture { id: symbol; anchors { fill: parent; margins: 8 } }
                }
                // "Elite" or "Boss", on a capsule across the foot of the icon.
                Caption {
                    id: kind
                    x: 47 - width / 2
                    y: 104
                    visible: false

                    Pill { anchors.centerIn: parent; width: parent.width + 22; height: 30; z: -1 }
                }
            }
            Banner { id: ribbon; x: notice.x + 42; y: 32; width: 200; height: 46 }
        }
    }
    Animator {
        id: animator

        Clip {
            name: "In"
            length: 0.4
            next: "Idle"
            Track { target: choose; property: "scale"; keys: [0, 0.3, 1, 1]; ease: Easing.OutBack }
            Track { target: choose; property: "opacity"; keys: [0, 0, 0.4, 1] }
            Track { target: choose; property: "rotation"; keys: [0, sign.way * 16, 1, 0]; ease: Easing.OutBack }
        }
        Clip {
            name: "Idle"
            length: 3.4
            loop: true
            Track { target: choose; property: "rotation"; keys: [0, 0, 0.5, sign.way * -1.5, 1, 0] }
        }
        Clip {
            name: "Selected"
            length: 0.3
            Track { target: choose; property: "scale"; keys: [0, 1, 0.4, 1.12, 1, 1.05] }
            Track { target: choose; property: "opacity"; keys: [0, 1] }
        }
    }
}
