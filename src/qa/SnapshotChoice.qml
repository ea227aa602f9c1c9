import QtQuick
import Vellmoor

// A drop-down list of snapshots: the choice on a button, and the options under it while it is open.
SavedStateDropDown {
    id: dropDown

    height: 56
    opener: opener
    valueLabel: value
    optionsPanel: panel
    optionsList: list
    optionTemplate: Component {
        Button {
            width: parent.width
            height: 48
            captionLabel: caption

            Plate { anchors.fill: parent; radius: 10; outline: 2; tone: parent.lit ? Theme.purple : Theme.plum }
            Caption {
                id: caption
                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                size: 18
                align: Qt.AlignLeft | Qt.AlignVCenter
                wrap: false
            }
        }
    }

    Button {
        id: opener
        anchors.fill: parent
        scale: down ? 0.97 : 1

        Plate { anchors.fill: parent; radius: 12; tone: opener.lit ? Theme.plum : Theme.panel }
        Caption {
            id: value
            anchors { fill: parent; leftMargin: 16; rightMargin: 52 }
            size: 18
            align: Qt.AlignLeft | Qt.AlignVCenter
            wrap: false
        }
        Icon {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            name: panel.visible ? "arrow_up" : "arrow_down"
            size: 28
        }
    }
    Item {
        id: panel
        y: parent.height + 4
        z: 10
        width: parent.width
        height: 240

        PointerArea { anchors.fill: parent }
        Cutout { anchors.fill: parent; radius: 14; topColor: Theme.well; bottomColor: Theme.ink }
        ScrollList { id: list; anchors { fill: parent; margins: 8 } spacing: 6 }
    }
}
