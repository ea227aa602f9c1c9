import QtQuick
import Vellmoor

PatrolEarningsPopupGraphics {
    objectName: "patrolPopup"
    frame: frame
    patrolScene: scene
    heroIconTemplate: Component { HeroIconHighscore {} }
    heroIconsHolder: heroes
    genericRewardSpawner: rewards
    nothingYetNotice: nothingYet
    currentPatrolTimeText: patrolTime.label
    scGatheredByHourText: perHour
    maxGatheringTimeText: maximum
    standardClaimButton: claim
    quickEarningButton: quick

    PopupFrame {
        id: frame
        titleKey: "patrol.title"
        tone: Theme.green
        contentHeight: 672

        PatrolScene { id: scene; width: parent.width; height: 250 }
        Row { id: heroes; objectName: "patrolHeroes"; x: 14; y: 14; spacing: 10 }

        Well {
            y: 264
            width: parent.width
            height: 64

            IconAmount { id: patrolTime; objectName: "patrolTime"; x: 16; anchors.verticalCenter: parent.verticalCenter; icon: "clock"; size: 36 }
            Caption {
                id: maximum
                objectName: "patrolMaximum"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                width: 190
                height: 40
                size: 20
                color: Theme.muted
                align: Qt.AlignRight | Qt.AlignVCenter
            }
        }
        Caption { id: perHour; objectName: "patrolPerHour"; y: 340; width: parent.width; height: 34; size: 22; color: Theme.gold }
        Plate {
            y: 386
            width: parent.width
            height: 190
            tone: Theme.parchment

            RewardGrid { id: rewards; objectName: "patrolRewards"; anchors.centerIn: parent; columns: 4; itemSize: count <= 4 ? 88 : 72 }
            Body {
                id: nothingYet
                objectName: "patrolNothingYet"
                anchors { fill: parent; margins: 20 }
                parchment: true
                size: 21
                key: "patrol.nothing_yet"
            }
        }
        Row {
            y: 596
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            TextButton { id: quick; objectName: "patrolQuickButton"; width: 204; height: 76; key: "patrol.quick"; icon: "fast"; tone: Theme.purple }
            TextButton { id: claim; objectName: "patrolClaimButton"; width: 204; height: 76; key: "patrol.claim" }
        }
    }
}
