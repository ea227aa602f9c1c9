import QtQuick
import Vellmoor

EpochManipulatorGraphics {
    component Changer: AddSubtractButtons {
        property alias text: unit.text

        width: 136
        height: 48
        add: add
        subtract: subtract

        IconButton { id: subtract; size: 44; icon: "minus" }
        Caption { id: unit; anchors.centerIn: parent }
        IconButton { id: add; x: parent.width - width; size: 44; icon: "plus" }
    }

    width: 460
    height: 136
    nowLabel: now
    nowLabelEpoch: epoch
    resetChanges: reset
    dayChanger: day
    hourChanger: hour
    minuteChanger: minute

    Well { anchors.fill: parent }
    Caption { id: now; x: 18; y: 12; size: Theme.bodySize }
    Caption { id: epoch; x: 18; y: 38; color: Theme.muted }
    TextButton { id: reset; x: 316; y: 12; width: 130; height: 52; text: "Reset"; tone: Theme.purple }
    Row {
        x: 14
        y: 76
        spacing: Theme.gap

        Changer { id: day; text: "Day" }
        Changer { id: hour; text: "Hour" }
        Changer { id: minute; text: "Min" }
    }
}
