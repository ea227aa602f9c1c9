import QtQuick
import Vellmoor

// The campaign screen's chapter chests: the selected hero's next chests on a rope, the nearest at the bottom, over the
// hero's record. When a claim moves the window on, the rope slides down by one chest.
ChapterChestTrackGraphics {
    id: root

    readonly property real step: 74

    width: 80
    height: 266
    currentHighScoreWorldText: recordWorld
    currentHighScoreBattleText: recordBattle
    trackAnimator: animator
    chapterLeft: left
    chapterMiddle: middle
    chapterRight: right
    chapterFuture: future

    Item {
        id: rope
        width: root.width
        height: 3 * root.step

        Rectangle { x: root.width / 2 - 2; y: 24; width: 4; height: 2 * root.step; radius: 2; color: Theme.trim; opacity: 0.8 }

        ChapterChest { id: future; objectName: "chapterChestFuture"; y: -root.step; opacity: 0 }
        ChapterChest { id: right; objectName: "chapterChestRight"; y: 0 }
        ChapterChest { id: middle; objectName: "chapterChestMiddle"; y: root.step }
        ChapterChest { id: left; objectName: "chapterChestLeft"; y: 2 * root.step }
    }
    Plate {
        id: record
        y: 3 * root.step + 2
        width: root.width
        height: 40
        radius: 12
        tone: Theme.plum
        outline: 2

        Column {
            anchors.centerIn: parent

            Caption { anchors.horizontalCenter: parent.horizontalCenter; width: record.width - 8; height: 18; key: "chapter_chests.record"; color: Theme.gold }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Caption { id: recordWorld; objectName: "chapterChestRecordWorld"; height: 19; size: 17; wrap: false; text: "1" }
                Caption { id: recordBattle; objectName: "chapterChestRecordBattle"; height: 19; size: 17; wrap: false; text: "-0" }
            }
        }
    }
    Animator {
        id: animator

        Clip {
            name: "ChestUpdate"
            length: 0.6
            Track { target: rope; property: "y"; keys: [0, 0, 1, root.step]; ease: Easing.InOutCubic }
            Track { target: left; property: "opacity"; keys: [0, 1, 0.6, 0] }
            Track { target: future; property: "opacity"; keys: [0, 0, 0.4, 0, 1, 1] }
        }
        Clip {
            name: "ChestFirst"
            length: 0.01
            Track { target: rope; property: "y"; keys: [0, 0, 1, 0] }
            Track { target: left; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: future; property: "opacity"; keys: [0, 0, 1, 0] }
        }
    }
}
