import QtQuick
import Vellmoor

// One quest of the quests popup.
QuestGraphics {
    property bool weekly: false

    width: parent ? parent.width : 424
    height: 104
    descriptionText: description
    rewardText: reward.label
    progressBar: progress
    claimButton: claim
    goToButton: goTo
    completedVisual: done

    Plate { anchors.fill: parent; radius: 14; tone: Theme.plum }
    Body { id: description; x: 16; y: 10; width: parent.width - 158; height: 48; align: Qt.AlignLeft | Qt.AlignVCenter }
    ProgressBar { id: progress; x: 16; y: 66; width: parent.width - 232; height: 26 }
    IconAmount { id: reward; x: parent.width - 208; y: 63; size: 32; icon: parent.weekly ? "ui/art/fame_weekly" : "ui/art/fame_daily" }
    TextButton { id: claim; objectName: "claimButton"; x: parent.width - 128; y: 22; width: 116; height: 60; key: "ui.claim"; tone: Theme.green }
    TextButton { id: goTo; objectName: "goToButton"; x: parent.width - 128; y: 22; width: 116; height: 60; key: "quest_popup_go"; tone: Theme.blue }
    Column {
        id: done
        x: parent.width - 128
        y: 18
        width: 116
        spacing: 2

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "check"; size: 40 }
        Caption { width: parent.width; height: 24; size: 17; color: Theme.green; key: "quest_popup_done" }
    }
}
