import QtQuick
import Vellmoor

GenericRewardPopupGraphics {
    frame: frame
    rewardSpawner: rewards
    extraCloseButtons: [collectRewards]

    DialogFrame {
        id: frame
        titleKey: "rewards.title"
        tone: Theme.green
        panelWidth: 490

        Item {
            width: parent.width
            height: Math.max(190, rewards.height + 28)

            Well { anchors.fill: parent }
            Item {
                anchors { fill: parent; margins: 4 }
                clip: true

                Picture {
                    anchors.centerIn: parent
                    width: 460
                    height: 460
                    source: "ui/art/rays"
                    opacity: 0.3
                    RotationAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
                }
            }
            RewardGrid {
                id: rewards
                anchors.centerIn: parent
                columns: count === 4 ? 2 : count <= 6 ? 3 : count <= 16 ? 4 : 5
                itemSize: count <= 6 ? 120 : count <= 16 ? 94 : 72
            }
        }
        TextButton { id: collectRewards; anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 72; key: "rewards.collect" }
    }
}
