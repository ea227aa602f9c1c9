import QtQuick
import Vellmoor

// The testers' equip-token panel: every playable hero's three tokens, and grants of ten at random.
EquipTokenTestPanelGraphics {
    width: 540
    height: 960
    frame: frame
    closeButton: frame.closeButton
    equipTokenTestEntryTemplate: Component { EquipTokenTestEntry {} }
    holder: list
    randomButton: random
    randomTobrenButton: randomSwordsman
    randomMaelisButton: randomWitch

    PopupFrame {
        id: frame
        titleKey: "qa.panels.tokens.title"
        tone: Theme.blue
        panelWidth: 520
        contentHeight: 800

        Row {
            width: parent.width
            spacing: 8

            TextButton { id: random; objectName: "randomAny"; width: (parent.width - 16) / 3; height: 56; key: "qa.panels.tokens.random_any"; tone: Theme.purple }
            TextButton { id: randomSwordsman; objectName: "randomSwordsman"; width: (parent.width - 16) / 3; height: 56; key: "qa.panels.tokens.random_swordsman"; tone: Theme.purple }
            TextButton { id: randomWitch; objectName: "randomWitch"; width: (parent.width - 16) / 3; height: 56; key: "qa.panels.tokens.random_witch"; tone: Theme.purple }
        }
        ScrollList { id: list; y: 68; width: parent.width; height: parent.height - y; spacing: 8 }
    }
}
