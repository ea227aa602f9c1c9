import QtQuick
import Vellmoor

// As large as its items, in rows of `columns`.
GenericRewardSpawner {
    id: spawner

    property real itemSize: 96
    property alias columns: grid.columns
    readonly property int count: grid.children.length

    width: grid.width
    height: grid.height
    rewardsContainer: grid
    itemTemplate: Component { RewardItem { size: spawner.itemSize } }

    Grid { id: grid; columns: 4; spacing: 10 }
}
