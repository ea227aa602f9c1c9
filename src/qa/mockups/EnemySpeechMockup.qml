import QtQuick
import Vellmoor

// The testers' screen of the enemies' speech: the chosen enemy with its bubble and line counter above, the world
// filter and the language below them, and the list of every enemy at the bottom.
EnemySpeechMockupGraphics {
    width: 540
    height: 960
    animatedBody: body
    scrollViewContent: list
    speechGraphics: speech
    previousButton: previous
    nextButton: next
    closeButton: close
    languageButton: language
    enemyMockupEntryTemplate: Component { EnemyMockupEntry {} }
    figureTemplate: Component { Figure { anchors.fill: parent; fit: true } }
    worldDropdown: worldFilter
    numberOfSpeechText: counter

    Rectangle { anchors.fill: parent; color: Theme.ink }

    Title { x: 24; y: 20; width: 420; height: 48; align: Qt.AlignLeft | Qt.AlignVCenter; key: "qa.mockups.enemy_title" }
    CloseButton { id: close; objectName: "closeButton"; x: 468; y: 18 }

    Well {
        x: 24
        y: 84
        width: 492
        height: 436

        Item { id: body; x: 96; y: 130; width: 300; height: 250 }
        IconButton { id: previous; objectName: "previousButton"; x: 16; y: 226; icon: "arrow_left" }
        IconButton { id: next; objectName: "nextButton"; x: parent.width - width - 16; y: 226; icon: "arrow_right" }
        Caption { id: counter; objectName: "speechCounter"; y: 392; width: parent.width; height: 32; size: 20 }
    }
    // The tip of its tail, over the figure's head; the balloon rises from there.
    SpeechBubble { id: speech; x: 270; y: 214; textWidth: 380; timeToEndInSeconds: 600 }

    SnapshotChoice { id: worldFilter; objectName: "worldFilter"; x: 24; y: 536; z: 2; width: 250; placeholderKey: "qa.mockups.all_worlds" }
    TextButton { id: language; objectName: "languageButton"; x: 290; y: 536; width: 226; height: 56; icon: "language"; key: "settings_language_name"; tone: Theme.blue }

    Well {
        x: 24
        y: 608
        width: 492
        height: 328

        ScrollList { id: list; anchors { fill: parent; margins: 10 } spacing: 6 }
    }
}
