import QtQuick
import Vellmoor

MergeResultPopupGraphics {
    id: popup

    width: 540
    height: 960
    frame: frame
    equipmentSlot: item
    tierLabelBackground: frame
    tierNameLabel: frame.titleLabel
    statLabel: statText
    statIcon: statPicture
    emblemLabel: emblemText
    emblemIcon: emblemPicture
    afterMaxLvl: maxLevel
    resultAnimator: result
    tapToContinueLabel: hint

    PopupFrame {
        id: frame
        objectName: "mergeResult"
        title: " "
        contentHeight: 370

        Item {
            id: reveal
            width: parent.width
            height: 200

            Picture {
                id: rays
                anchors.centerIn: parent
                width: 330
                height: 330
                source: "ui/art/rays"
                tint: frame.tone
                opacity: 0
                RotationAnimation on rotation { from: 0; to: 360; duration: 16000; loops: Animation.Infinite }
            }
            Picture { anchors.centerIn: parent; width: 240; height: 240; source: "ui/art/glow"; tint: frame.tone; opacity: rays.opacity * 0.8 }
            ItemFrame { id: item; anchors.centerIn: parent; size: 150; scale: 0 }
        }
        Column {
            id: bonus
            // In the middle of what the item leaves, whichever bonus shows.
            y: reveal.height + (frame.contentHeight - reveal.height - height) / 2
            width: parent.width
            spacing: 10
            opacity: 0

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                visible: statPicture.visible

                Picture { id: statPicture; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter }
                Title { id: statText; objectName: "mergeResultStat"; size: Theme.headingSize; color: Theme.gold; maxWidth: 340; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                visible: emblemPicture.visible

                Well {
                    width: 72
                    height: 72
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 36

                    Picture { id: emblemPicture; anchors { fill: parent; margins: 8 } }
                }
                Body { id: emblemText; objectName: "mergeResultEmblem"; width: 320; height: 104; size: 18; align: Qt.AlignLeft; anchors.verticalCenter: parent.verticalCenter }
            }
            Caption { id: maxLevel; objectName: "mergeResultMaxLevel"; width: parent.width; size: Theme.bodySize; color: Theme.cream }
        }
    }
    Caption {
        id: hint
        objectName: "mergeResultContinue"
        x: 70
        y: 760
        width: 400
        height: 66
        size: 26
        title: true
        key: "ui.continue"

        // A tap anywhere goes on; the face says so in the look of the screen's main action.
        Plate { z: -1; anchors.centerIn: parent; width: 240; height: 66; radius: 18; tone: Theme.gold }

        SequentialAnimation on scale {
            running: hint.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.06; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.06; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    Animator {
        id: result
        realTime: true

        Clip {
            name: "equipment_merge_in"
            length: 0.6
            Track { target: item; property: "scale"; keys: [0, 0, 0.25, 0, 0.7, 1.25, 1, 1]; ease: Easing.OutBack }
            Track { target: rays; property: "opacity"; keys: [0, 0, 0.4, 0, 0.8, 0.75, 1, 0.75] }
            Track { target: bonus; property: "opacity"; keys: [0, 0, 0.6, 0, 1, 1] }
        }
        Clip {
            name: "equipment_merge_out"
            length: 0.18
            Track { target: item; property: "scale"; keys: [0, 1, 1, 0.6]; ease: Easing.InQuad }
            Track { target: bonus; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: hint; property: "opacity"; keys: [0, 1, 1, 0] }
        }
    }
}
