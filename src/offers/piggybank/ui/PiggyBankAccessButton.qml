import QtQuick
import Vellmoor

// The campaign screen's piggy bank: the level's bank with an alert, the crystals it holds on a balloon, and under it
// the fill bar, or the countdown of a full bank's offer.
PiggyBankAccessButtonGraphics {
    id: root

    implicitWidth: 116
    implicitHeight: 118
    visualsHolder: holder
    piggyBankIcon: icon
    openPopupButton: button
    countdownLabel: countdown
    hcAmountLabel: balloon.label
    alert: alert
    balloonBgImage: balloon
    animator: animator
    fillBarHolder: bar
    fillBarImage: bar

    Item {
        id: holder
        anchors.fill: parent
        transformOrigin: Item.Bottom
        visible: false

        Button {
            id: button
            objectName: "piggyBankButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 80
            tone: Theme.plum

            ButtonFace {
                button: button
                radius: button.width / 2
                depth: 4
                glossy: false

                Picture { id: icon; anchors { fill: parent; margins: 6 } oversampling: 1.3 }
            }
            FindingTagsHolder { findingTags: ["PiggyBankButton"] }
            Badge { id: alert; objectName: "piggyBankAlert"; visible: false }
        }
        Plate {
            id: balloon

            readonly property alias label: amount

            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 108
            height: 30
            radius: height / 2
            outline: 2

            Row {
                anchors.centerIn: parent
                spacing: 4

                Picture { width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter; source: "ui/art/gem" }
                Caption { id: amount; objectName: "piggyBankAmount"; height: 26; size: 19; wrap: false; text: "0" }
            }
        }
        ProgressBar {
            id: bar
            anchors.horizontalCenter: parent.horizontalCenter
            y: 102
            width: 96
            height: 14
            tone: Theme.gold
        }
        CountdownLabel {
            id: countdown
            objectName: "piggyBankCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            size: 18
            timeFormatter: "Compact"
            visible: false
        }
    }
    Animator {
        id: animator

        Clip {
            name: "PlayBiggerAnimation"
            length: 0.25
            Track { target: holder; property: "scale"; keys: [0, 1, 0.7, 1.22, 1, 1.15]; ease: Easing.OutBack }
        }
        Clip {
            name: "PlaySmallerAnimation"
            length: 0.25
            Track { target: holder; property: "scale"; keys: [0, 1.15, 1, 1]; ease: Easing.InOutSine }
        }
    }
}
