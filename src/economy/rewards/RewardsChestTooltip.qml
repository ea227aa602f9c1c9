import QtQuick
import Vellmoor

GenericRewardsChestTooltipGraphics {
    property alias tailX: bubble.tailX
    property alias pointsUp: bubble.pointsUp

    width: Math.max(160, contents.width + 28)
    height: contents.height + 56
    visible: false
    rewardSpawner: contents

    Bubble { id: bubble; anchors.fill: parent }
    Title { x: 10; y: 8; width: parent.width - 20; height: 30; size: 20; outline: 0; color: Theme.dark(Theme.red); key: "rewards.contains" }
    RewardGrid { id: contents; anchors.horizontalCenter: parent.horizontalCenter; y: 42; itemSize: 72 }
}
