import QtQuick
import Vellmoor

// The testers' card popup over a battle: the owner and tier filters and the two ways into the battle above the grid
// of cards, and the chosen card's tooltip at the foot of the grid.
CardMockupGraphics {
    width: 540
    height: 960
    deckViewer: viewer
    tooltipGraphics: tooltip
    characterDropdown: owner
    filterDropdown: tier
    addToHand: toHand
    addToDeck: toDeck

    DeckViewer { id: viewer; tone: Theme.blue; selectable: true; headerHeight: 136 }

    // In the viewer's panel, so that it comes and goes with it.
    Item {
        parent: viewer.panel
        x: 28
        y: 108
        z: 5
        width: parent.width - 56
        height: 124

        SnapshotChoice { id: owner; objectName: "ownerFilter"; z: 2; width: (parent.width - Theme.gap) / 2; placeholderKey: "qa.mockups.all_cards" }
        SnapshotChoice {
            id: tier
            objectName: "tierFilter"
            x: owner.width + Theme.gap
            z: 2
            width: owner.width
            placeholderKey: "qa.mockups.all_tiers"
        }
        TextButton { id: toHand; objectName: "addToHand"; y: 68; width: owner.width; height: 56; key: "qa.mockups.to_hand"; tone: Theme.green }
        TextButton { id: toDeck; objectName: "addToDeck"; x: tier.x; y: 68; width: owner.width; height: 56; key: "qa.mockups.to_deck"; tone: Theme.purple }
    }
    CardMockupTooltip { id: tooltip; y: 586 }
}
