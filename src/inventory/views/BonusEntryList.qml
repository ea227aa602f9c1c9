import QtQuick
import Vellmoor

// The item's tier above every bonus of its set, one a tier; those above the item's tier wait behind a lock.
BonusEntryListGraphics {
    id: bonuses

    objectName: "bonusList"
    entryTemplate: entryTemplate
    tierNameLabel: tierName
    entriesScroll: entries

    Component {
        id: entryTemplate

        BonusEntryGraphics {
            id: entry

            objectName: "bonusEntry"
            width: parent ? parent.width : 0
            height: Math.max(70, description.y + description.height + 6)
            icon: symbol
            lockObject: lock
            entryDescription: description
            entryName: name

            Plate { anchors.fill: parent; radius: 14; tone: lock.visible ? Theme.well : Theme.plum; outlineColor: lock.visible ? Theme.panel : Theme.ink }
            Plate { x: 8; y: (entry.height - height) / 2; width: 52; height: 52; radius: 26; tone: entry.tierColor }
            Picture { id: symbol; x: 16; y: (entry.height - height) / 2; width: 36; height: 36; opacity: lock.visible ? 0.55 : 1 }
            Caption { id: name; x: 70; y: 6; width: parent.width - 112; height: 24; size: 18; align: Qt.AlignLeft; color: lock.visible ? Theme.muted : Theme.gold }
            Caption { id: description; x: 70; y: 30; width: parent.width - 112; size: 15; align: Qt.AlignLeft; color: lock.visible ? Theme.muted : Theme.cream }
            Icon { id: lock; x: parent.width - 38; y: (entry.height - size) / 2; size: 30; name: "ui/art/padlock" }
        }
    }

    Plate {
        id: header
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 36
        radius: 18
        tone: bonuses.tierColor

        Caption { id: tierName; anchors.centerIn: parent; width: 220; height: 28; size: 20 }
    }
    Well {
        anchors { fill: parent; topMargin: 44 }
        radius: 14
    }
    ScrollList {
        id: entries
        anchors { fill: parent; topMargin: 50; margins: 6 }
        spacing: 6
    }
}
