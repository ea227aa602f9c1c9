import QtQuick
import Vellmoor

// The testers' view of the selected hero's track: every rune with a button that gives it, and how each stat is made.
ProgressionTrackTestPanelGraphics {
    width: 540
    height: 960
    frame: frame
    closeButton: frame.closeButton
    selectedCharacterLabel: hero
    upgradesEntriesDisplayer: upgrades
    statUpgradesBreakdownDisplayer: breakdown

    component StatRow: TestStatBreakdownEntryGraphics {
        width: parent.width
        height: full.y + full.height + 10
        statName: name
        finalStatLabel: final_
        noEquipStatLabel: noEquip
        statBreakdownFullLabel: full

        Plate { anchors.fill: parent; radius: 12; tone: Theme.panel }
        Caption { id: name; x: 14; y: 8; width: 110; height: 26; size: 18; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
        Body { x: 130; y: 8; width: 150; height: 26; size: 15; color: Theme.muted; align: Qt.AlignRight | Qt.AlignVCenter; wrap: false; key: "qa.panels.track.no_equipment" }
        Caption { id: noEquip; objectName: "noEquipment"; x: 286; y: 8; width: 44; height: 26; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
        Body { x: 330; y: 8; width: 70; height: 26; size: 15; color: Theme.muted; align: Qt.AlignRight | Qt.AlignVCenter; wrap: false; key: "qa.panels.track.final" }
        Caption { id: final_; objectName: "final"; x: 406; y: 8; width: parent.width - 416; height: 26; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
        Body { id: full; objectName: "breakdown"; x: 14; y: 40; width: parent.width - 28; size: 16; align: Qt.AlignLeft }
    }

    PopupFrame {
        id: frame
        titleKey: "qa.panels.track.title"
        tone: Theme.blue
        panelWidth: 520
        contentHeight: 820

        Body { id: heroCaption; width: 150; height: 30; size: 18; color: Theme.muted; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false; key: "qa.panels.track.hero" }
        Caption { id: hero; objectName: "selectedHero"; x: 156; width: parent.width - x; height: 30; size: 20; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
        TestUpgradesEntriesDisplayer {
            id: upgrades
            y: 40
            width: parent.width
            height: 390
            upgradesHolder: upgradeList
            upgradeTestEntryGraphicsTemplate: Component {
                TrackUpgradeTestEntryGraphics {
                    width: parent.width
                    height: 74
                    upgradeIdLabel: upgradeId
                    typeLabel: type
                    infoLabel: info
                    getUpgradeButton: give

                    Plate { anchors.fill: parent; radius: 12; tone: Theme.panel }
                    Caption { id: upgradeId; x: 14; y: 8; width: parent.width - give.width - 36; height: 26; size: 18; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
                    Body { id: type; x: 14; y: 38; width: 120; height: 26; size: 15; color: Theme.muted; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
                    Body { id: info; x: 138; y: 38; width: parent.width - give.width - 160; height: 26; size: 15; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
                    TextButton { id: give; objectName: "give"; x: parent.width - width - 10; anchors.verticalCenter: parent.verticalCenter; width: 110; height: 52; key: "qa.panels.track.give"; tone: Theme.green }
                }
            }

            ScrollList { id: upgradeList; anchors.fill: parent; spacing: 6 }
        }
        TestStatUpgradesBreakdownDisplayer {
            id: breakdown
            y: 440
            width: parent.width
            height: parent.height - y
            statBreakdownEntries: [attack, defense, health]

            ScrollArea {
                anchors.fill: parent
                content: stats

                Column {
                    id: stats
                    width: parent.width
                    spacing: 6

                    StatRow { id: attack; objectName: "Attack" }
                    StatRow { id: defense; objectName: "Defense" }
                    StatRow { id: health; objectName: "Health" }
                }
            }
        }
    }
}
