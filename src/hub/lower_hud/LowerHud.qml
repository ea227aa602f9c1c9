import QtQuick
import Vellmoor

// The tabs keep to the middle; a gold flourish fills whatever room they leave.
LowerHudGraphics {
    y: 866
    width: 540
    height: 94
    sectionMenuButtons: [storeTab, inventoryTab, adventureTab, challengeTab, trackTab]

    component Flourish: Picture {
        y: 22
        width: Math.min(tabs.x - 28, 190)
        height: 52
        visible: width > 60
        source: "hub/art/flourish"
    }

    Cutout {
        anchors { fill: parent; margins: -4; topMargin: 0 }
        radius: 0
        topColor: Theme.light(Theme.panel)
        bottomColor: Theme.dark(Theme.panel)
    }
    Rectangle { y: 7; width: parent.width; height: 2; color: Theme.trim; opacity: 0.7 }
    Flourish { x: tabs.x - width - 14; mirror: true }
    Flourish { x: tabs.x + tabs.width + 14 }

    Row {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter

        MenuTab { id: storeTab; section: "Store"; icon: "shop"; key: "hub.tab_store"; tag: "StoreTab" }
        MenuTab { id: inventoryTab; section: "Inventory"; icon: "armor"; key: "hub.tab_inventory"; tag: "InventoryTab" }
        MenuTab { id: adventureTab; section: "Adventure"; icon: "swords"; key: "hub.tab_adventure"; tag: "AdventureTab" }
        MenuTab {
            id: challengeTab
            section: "ChaosChallenge"
            icon: "lock"
            key: "hub.tab_challenge"
            tag: "ChallengeTab"

            ChaosChallengeBlocker { menuButton: challengeTab; activeImage: "challenge" }
        }
        MenuTab {
            id: trackTab
            section: "ProgressionTrack"
            icon: "lock"
            key: "hub.tab_track"
            tag: "TrackTab"

            ProgressionTrackBlocker { menuButton: trackTab; activeImage: "hero" }
        }
    }
}
