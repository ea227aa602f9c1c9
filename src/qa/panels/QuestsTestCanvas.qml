import QtQuick
import Vellmoor

// The testers' quest objectives, each advanced by hand by its quantity.
QuestsTestPanelGraphics {
    width: 540
    height: 960
    frame: frame
    closeButton: frame.closeButton
    questTestEntryTemplate: Component {
        QuestTestEntryGraphics {
            width: parent.width
            height: 64
            questNameLabel: name
            quantityToRaiseLabel: quantity
            addSubtractQuantity: stepper
            progressButton: progress

            Plate { anchors.fill: parent; radius: 12; tone: Theme.panel }
            Caption {
                id: name
                x: 14
                width: parent.width - x - stepper.width - progress.width - 36
                height: parent.height
                size: 18
                align: Qt.AlignLeft | Qt.AlignVCenter
                wrap: false
            }
            AddSubtractButtons {
                id: stepper
                x: progress.x - width - 10
                width: 136
                height: parent.height
                add: add
                subtract: subtract

                IconButton { id: subtract; anchors.verticalCenter: parent.verticalCenter; size: 40; icon: "minus" }
                Caption { id: quantity; objectName: "quantity"; anchors.centerIn: parent; width: 44; size: 20; wrap: false }
                IconButton { id: add; x: parent.width - width; anchors.verticalCenter: parent.verticalCenter; size: 40; icon: "plus" }
            }
            TextButton {
                id: progress
                objectName: "progress"
                x: parent.width - width - 8
                anchors.verticalCenter: parent.verticalCenter
                width: 112
                height: 50
                key: "qa.panels.quests.raise"
                tone: Theme.green
            }
        }
    }
    holder: list

    PopupFrame {
        id: frame
        titleKey: "qa.panels.quests.title"
        tone: Theme.blue
        panelWidth: 520
        contentHeight: 800

        ScrollList { id: list; anchors.fill: parent; spacing: 6 }
    }
}
