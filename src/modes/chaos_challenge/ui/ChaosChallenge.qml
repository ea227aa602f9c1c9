import QtQuick
import Vellmoor

// The chaos rift: the mercenary who keeps it over the packs of challenges, one under the other, above the menu bar.
ChaosChallengeGraphics {
    id: screen

    width: 540
    height: 960
    characterGraphics: mercenary
    packParent: packs
    helpButton: help
    scroll: list

    Backdrop { anchors.fill: parent; source: "chaos-challenge/art/screen" }
    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.25 }

    // Under the wallets, which take the whole top row once energy has joined them.
    Title { x: 20; y: 72; width: 300; height: 44; key: "bounty_screen_title"; align: Qt.AlignLeft; wrap: false }

    ChallengeCharacter { id: mercenary; x: 18; y: 112 }
    Bubble {
        id: hint
        x: 176
        y: 124
        width: 270
        height: 118
        tailX: 24

        Body { anchors { fill: parent; margins: 14 } key: "bounty_screen_hint"; parchment: true }
    }
    IconButton { id: help; objectName: "challengeHelpButton"; x: 466; y: 120; size: 52; icon: "help" }

    ScrollArea {
        id: list
        objectName: "challengeScroll"
        y: 300
        width: parent.width
        height: 866 - y
        padding: 0
        content: packs

        Column {
            id: packs
            width: 540
            topPadding: 4
            bottomPadding: 20
            spacing: 18
        }
    }

    LowerHud { screen: "ChaosChallenge" }
}
