import QtQuick
import Vellmoor

// One chest of the chest track: the chest, glowing while it is ready to open, over the battle that reaches it. Its
// rewards bubble opens to the left, above it.
ChapterChestGraphics {
    id: root

    width: 80
    height: 70
    unlockByWorldText: world
    unlockByBattleText: battle
    chestAnimator: animator
    interactionButton: button
    tooltip: contents

    Button {
        id: button
        anchors.fill: parent
        sound: ""

        Item {
            id: chest
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 54
            height: 48
            scale: button.down ? 0.92 : 1

            Picture { id: glow; anchors.centerIn: parent; width: 84; height: 84; source: "ui/art/glow"; opacity: 0 }
            Picture { id: closed; anchors.fill: parent; source: "ui/art/chest_wooden_closed" }
            Picture { id: ready; anchors.fill: parent; source: "ui/art/chest_golden_closed"; opacity: 0 }
            Picture { id: opened; anchors.fill: parent; source: "ui/art/chest_golden_open"; greyed: true; opacity: 0 }
            Picture { id: popped; anchors.fill: parent; source: "ui/art/chest_golden_open"; opacity: 0 }
        }
        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 46
            width: 56
            height: 24

            Row {
                anchors.centerIn: parent

                Caption { id: world; objectName: "chapterChestWorld"; height: 22; size: 16; wrap: false; text: "1" }
                Caption { id: battle; objectName: "chapterChestBattle"; height: 22; size: 16; wrap: false; text: "-0" }
            }
        }
    }
    RewardsChestTooltip {
        id: contents
        objectName: "chapterChestContents"
        x: root.width - width
        y: -height - 2
        z: 10
        tailX: width - root.width / 2
    }
    Animator {
        id: animator

        Clip {
            name: "chapterchest_closed"
            length: 0.01
            Track { target: closed; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: ready; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: opened; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: popped; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: glow; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: chest; property: "rotation"; keys: [0, 0, 1, 0] }
        }
        Clip {
            name: "chapterchest_readytoopen"
            length: 1.6
            loop: true
            Track { target: closed; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: ready; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: opened; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: popped; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: glow; property: "opacity"; keys: [0, 0.55, 0.5, 0.95, 1, 0.55] }
            Track { target: chest; property: "rotation"; keys: [0, 0, 0.7, 0, 0.76, -7, 0.84, 7, 0.92, -4, 1, 0] }
        }
        Clip {
            name: "chapterchest_opened"
            length: 0.01
            Track { target: closed; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: ready; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: opened; property: "opacity"; keys: [0, 0.9, 1, 0.9] }
            Track { target: popped; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: glow; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: chest; property: "rotation"; keys: [0, 0, 1, 0] }
        }
        Clip {
            name: "chapterchest_opens"
            length: 0.7
            Track { target: ready; property: "opacity"; keys: [0, 1, 0.55, 1, 0.6, 0] }
            Track { target: popped; property: "opacity"; keys: [0, 0, 0.55, 0, 0.6, 1] }
            Track { target: glow; property: "opacity"; keys: [0, 0.9, 0.6, 1, 1, 0] }
            Track { target: glow; property: "scale"; keys: [0, 1, 0.6, 1.5, 1, 1.8] }
            Track { target: chest; property: "rotation"; keys: [0, 0, 0.15, -10, 0.3, 10, 0.45, -6, 0.55, 0, 1, 0] }
            Track { target: chest; property: "scale"; keys: [0, 1, 0.5, 1.1, 0.62, 1.25, 1, 1] ; ease: Easing.OutBack }
        }
    }
}
