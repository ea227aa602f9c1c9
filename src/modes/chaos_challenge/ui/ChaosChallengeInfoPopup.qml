import QtQuick
import Vellmoor

// One challenge before it is played: its picture, what it is about and what is special in it, the deck the hero
// starts with, what winning it pays, and the gold button that sets off.
ChaosChallengeInfoGraphics {
    frame: frame
    rewardSpawner: rewards
    titleText: frame.titleLabel
    descriptionText: description
    effectsText: conditions
    challengeImage: picture
    playButton: play
    deckViewerGenericGraphics: deck

    PopupFrame {
        id: frame
        objectName: "challengeInfoFrame"
        tone: Theme.purple
        contentHeight: 548

        Column {
            width: parent.width
            spacing: 10

            Item {
                width: parent.width
                height: 152

                Cutout { anchors.fill: parent; radius: 14; topColor: Theme.well }
                Picture { id: picture; objectName: "challengeInfoPicture"; anchors { fill: parent; margins: 4 } stretch: true }
                Picture { anchors.fill: parent; source: "chaos-challenge/art/cell_frame"; stretch: true }
            }
            Body { id: description; objectName: "challengeDescription"; width: parent.width; height: 58 }
            Well {
                width: parent.width
                height: 74

                Row {
                    anchors { fill: parent; margins: 8 }
                    spacing: 8

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 30 }
                    Body { id: conditions; objectName: "challengeConditions"; width: parent.width - 38; height: parent.height; size: 17; color: Theme.gold }
                }
            }
            // Taller for a token, whose name stands under its picture.
            Row {
                width: parent.width
                height: Math.max(124, rewards.height + 32)
                spacing: 12

                ChallengeDeckButton { id: deck; objectName: "challengeDeckButton"; anchors.verticalCenter: parent.verticalCenter }
                Plate {
                    width: parent.width - deck.width - 12
                    height: parent.height
                    radius: 14
                    tone: Theme.plum

                    Caption { x: 10; y: 4; width: parent.width - 20; height: 24; size: 16; key: "bounty_rewards_title"; color: Theme.gold }
                    RewardGrid { id: rewards; objectName: "challengeRewards"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } columns: 3; itemSize: 76 }
                }
            }
            TextButton {
                id: play
                objectName: "challengePlayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 66
                key: "bounty_play_button"
                tone: Theme.gold
                sound: ""
            }
        }
    }
}
