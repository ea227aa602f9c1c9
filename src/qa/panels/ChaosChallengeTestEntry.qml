import QtQuick
import Vellmoor

// One challenge for one hero in the testers' panel: its id, the hero, the hero's status, and the claim and info buttons.
ChaosChallengeTestEntryGraphics {
    width: parent.width
    height: 60
    nameLabel: name
    heroLabel: hero
    stateLabel: state
    claimRewardButton: claim
    openInfoButton: info

    Plate { anchors.fill: parent; tone: Theme.plum; radius: 12 }
    Row {
        x: 10
        width: parent.width - 20
        height: parent.height
        spacing: 6

        Caption { id: name; objectName: "challenge"; width: 44; height: parent.height; size: 20; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter }
        Caption { id: hero; objectName: "hero"; width: 104; height: parent.height; size: 17; align: Qt.AlignLeft | Qt.AlignVCenter }
        Caption { id: state; objectName: "status"; width: 96; height: parent.height; size: 17; align: Qt.AlignLeft | Qt.AlignVCenter }
        TextButton { id: claim; objectName: "claim"; anchors.verticalCenter: parent.verticalCenter; width: 88; height: 44; key: "qa.challenges.claim"; tone: Theme.green }
        TextButton { id: info; objectName: "info"; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 44; key: "qa.challenges.info"; tone: Theme.blue }
    }
}
