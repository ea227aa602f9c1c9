import QtQuick
import Vellmoor

// Its buttons are named tab0, tab1, ...
Tabs {
    id: tabs

    property list<string> keys

    implicitWidth: 420
    implicitHeight: 54
    buttonRow: row

    Well { anchors.fill: parent }
    Plate {
        x: tabs.current * width
        width: tabs.width / Math.max(1, tabs.keys.length)
        height: tabs.height
        tone: Theme.purple

        Behavior on x { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }

        Rectangle { x: 8; y: 6; width: parent.width - 16; height: 14; radius: 7; color: "#33ffffff" }
    }
    Row {
        id: row

        Repeater {
            model: tabs.keys.length

            Button {
                id: tab

                required property int index

                objectName: "tab" + index
                width: tabs.width / tabs.keys.length
                height: tabs.height

                Title {
                    anchors { fill: parent; margins: 6; leftMargin: 12; rightMargin: 12 }
                    key: tabs.keys[tab.index]
                    size: 21
                    scale: tab.down ? 0.94 : 1
                    color: tab.index === tabs.current || tab.lit ? Theme.cream : Theme.muted
                }
            }
        }
    }
}
