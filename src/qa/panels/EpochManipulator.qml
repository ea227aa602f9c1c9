import QtQuick
import Vellmoor

// The testers' clock: the game clock as a date and in seconds, steps of a day, an hour and a minute, and a reset.
EpochManipulatorGraphics {
    component Changer: AddSubtractButtons {
        property alias key: unit.key

        width: (parent.width - 2 * Theme.gap) / 3
        height: 72
        add: add
        subtract: subtract

        Plate { anchors.fill: parent; radius: 12; tone: Theme.panel }
        Caption { id: unit; y: 4; width: parent.width; height: 20; size: 15; color: Theme.muted; wrap: false }
        IconButton { id: subtract; x: 6; y: 25; size: 40; icon: "minus" }
        IconButton { id: add; x: parent.width - width - 6; y: 25; size: 40; icon: "plus" }
    }

    width: 424
    height: 162
    nowLabel: now
    nowLabelEpoch: epoch
    resetChanges: reset
    dayChanger: day
    hourChanger: hour
    minuteChanger: minute

    Well { anchors.fill: parent }
    Caption { id: now; objectName: "now"; x: 14; y: 12; width: parent.width - reset.width - 40; height: 24; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
    Caption { id: epoch; objectName: "epoch"; x: 14; y: 40; width: parent.width - reset.width - 40; height: 22; color: Theme.muted; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false }
    TextButton { id: reset; x: parent.width - width - 12; y: 12; width: 120; height: 52; key: "qa.panels.clock.reset"; tone: Theme.purple }
    Row {
        x: 10
        y: 76
        width: parent.width - 20
        spacing: Theme.gap

        Changer { id: day; key: "qa.panels.clock.day" }
        Changer { id: hour; key: "qa.panels.clock.hour" }
        Changer { id: minute; key: "qa.panels.clock.minute" }
    }
}
