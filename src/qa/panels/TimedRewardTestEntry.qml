import QtQuick
import Vellmoor

// One timed reward of the testers' panel: its name and state, its interval, claims and time to the next claim, and
// what can be done to it.
TimedRewardTestPanelEntryGraphics {
    component Value: Row {
        property alias key: heading.key
        property alias value: value
        property alias valueName: value.objectName

        spacing: 6

        Caption { id: heading; height: 24; size: 15; color: Theme.muted; align: Qt.AlignLeft | Qt.AlignVCenter; maxWidth: 90 }
        Caption { id: value; height: 24; size: 16; align: Qt.AlignLeft | Qt.AlignVCenter }
    }

    width: parent.width
    height: 106
    rewardLabel: name
    claimIntervalLabel: intervalField.value
    canClaimLabel: claimsField.value
    elapsedLabel: nextField.value
    environment: state
    updateButton: update
    startCooldownButton: cooldown
    setToNowButton: claimNow

    Plate { anchors.fill: parent; tone: Theme.plum; radius: 12 }
    Caption { id: name; objectName: "reward"; x: 14; y: 6; width: 210; height: 26; size: 20; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter }
    Caption { id: state; objectName: "environment"; x: parent.width - 14 - width; y: 6; width: 200; height: 26; size: 18; align: Qt.AlignRight | Qt.AlignVCenter }
    Row {
        x: 14
        y: 32
        spacing: 14

        Value { id: intervalField; valueName: "interval"; key: "qa.timed_rewards.interval" }
        Value { id: claimsField; valueName: "claims"; key: "qa.timed_rewards.claims" }
        Value { id: nextField; valueName: "next"; key: "qa.timed_rewards.next" }
    }
    Row {
        x: 10
        y: 58
        width: parent.width - 20
        spacing: 8

        TextButton { id: update; objectName: "update"; width: (parent.width - 16) / 3; height: 40; key: "qa.timed_rewards.update"; tone: Theme.blue }
        TextButton { id: cooldown; objectName: "startCooldown"; width: update.width; height: 40; key: "qa.timed_rewards.start_cooldown"; tone: Theme.purple }
        TextButton { id: claimNow; objectName: "setToNow"; width: update.width; height: 40; key: "qa.timed_rewards.claim_now"; tone: Theme.green }
    }
}
