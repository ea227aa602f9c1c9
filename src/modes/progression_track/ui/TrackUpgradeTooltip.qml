import QtQuick
import Vellmoor

// A rune's tooltip above its cell, or below it when there is no room above: name, what it gives, its lore, and
// while it is the next to buy, the buy button.
TrackUpgradeTooltipGraphics {
    id: tooltip

    // Set by the cell as it opens the tooltip; the tail then points up at the rune.
    property bool below: false

    width: 380
    height: column.height + 30
    buyButton: buy
    nameLabel: heading
    descriptionLabel: description
    flavorLabel: flavor
    buttonLabel: buy.label
    notEnoughCurrencyLabelColor: "#ff7a66"

    Bubble {
        anchors.fill: parent
        anchors.topMargin: tooltip.below ? 12 : 0
        anchors.bottomMargin: tooltip.below ? 0 : 12
        pointsUp: tooltip.below
    }

    Column {
        id: column
        x: 18
        y: tooltip.below ? 24 : 12
        width: tooltip.width - 2 * x
        spacing: 6

        Title { id: heading; width: parent.width; size: 22; color: Theme.dark(Theme.red); outline: 0 }
        Body { id: description; width: parent.width; size: 18; parchment: true }
        Body { id: flavor; width: parent.width; size: 15; parchment: true; opacity: 0.75 }
        TextButton {
            id: buy
            objectName: "trackBuyButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 54
            tone: Theme.green
        }
    }
}
