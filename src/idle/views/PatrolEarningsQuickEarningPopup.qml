import QtQuick
import Vellmoor

PatrolEarningsQuickEarningsPopup {
    objectName: "patrolQuickPopup"
    frame: frame
    genericRewardSpawner: rewards
    descriptionText: description
    adPlacementButton: free
    hcPlacementButton: paid

    DialogFrame {
        id: frame
        titleKey: "patrol.quick_title"
        tone: Theme.purple

        Body { id: description; objectName: "patrolQuickDescription"; width: parent.width; size: 21 }
        Item {
            width: parent.width
            height: Math.max(150, rewards.height + 28)

            Well { anchors.fill: parent }
            RewardGrid { id: rewards; objectName: "patrolQuickRewards"; anchors.centerIn: parent; columns: 4; itemSize: 88 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            ButtonAdOrTrinket {
                id: free
                width: (description.width - parent.spacing) / 2
                height: 104
                button: freeButton
                timedRewardGenericComponent: freeClaims

                TextButton { id: freeButton; objectName: "patrolQuickFree"; width: parent.width; height: 76; tone: Theme.green }
                TimedRewardGenericComponent {
                    id: freeClaims
                    timedReward: "QuickEarningAd"
                    buttonText: freeButton.label
                    timeCountdown: freeCountdown
                }
                Well {
                    width: parent.width
                    height: 76
                    visible: !freeButton.visible

                    Column {
                        anchors.centerIn: parent
                        spacing: 2

                        Caption { width: 180; height: 24; size: 18; color: Theme.muted; key: "patrol.quick_free_again" }
                        CountdownLabel { id: freeCountdown; objectName: "patrolQuickFreeCountdown"; anchors.horizontalCenter: parent.horizontalCenter; size: 24 }
                    }
                }
            }
            LimitedHardCurrencyClaimGraphics {
                id: paid
                width: (description.width - parent.spacing) / 2
                height: 104
                hcButton: paidButton
                timedRewardGenericComponent: paidClaims

                TextButton { id: paidButton; objectName: "patrolQuickPaid"; width: parent.width; height: 76; icon: "ui/art/gem"; tone: Theme.blue }
                TimedRewardGenericComponent {
                    id: paidClaims
                    timedReward: "QuickEarningHc"
                    showRemainingClaims: true
                    buttonText: paidButton.label
                    remainingClaimsLeftLabel: paidLeft
                    timeCountdown: paidCountdown
                }
                Caption { id: paidLeft; objectName: "patrolQuickPaidLeft"; anchors.horizontalCenter: parent.horizontalCenter; y: 82; width: parent.width; height: 22; size: 18; color: Theme.muted; visible: !paidCountdown.visible }
                CountdownLabel { id: paidCountdown; anchors.horizontalCenter: parent.horizontalCenter; y: 82; size: 20; visible: text !== "" }
            }
        }
    }
}
