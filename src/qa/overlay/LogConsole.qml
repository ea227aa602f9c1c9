import QtQuick
import Vellmoor

// The log console: the newest lines of the log over the lower part of the screen. A tap selects a line.
LogConsoleGraphics {
    width: 540
    height: 960
    list: lines
    entryTemplate: Component {
        LogConsoleEntryGraphics {
            width: parent ? parent.width : 0
            height: entryText.height + 8
            button: entryButton
            message: entryText
            selection: entryMark

            Plate { id: entryMark; anchors.fill: parent; radius: 6; tone: Theme.purple }
            Body { id: entryText; x: 8; y: 4; width: parent.width - 16; size: 14; align: Qt.AlignLeft }
            Button { id: entryButton; anchors.fill: parent; sound: "" }
        }
    }
    closeButton: close
    clearButton: clear
    emptyLabel: empty

    Item {
        y: 500
        width: parent.width
        height: parent.height - y

        PointerArea { anchors.fill: parent }
        Panel { anchors.fill: parent }
        Caption { x: 20; y: 14; width: parent.width - 240; height: 32; size: 22; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter; key: "qa.console.title" }
        TextButton { id: clear; objectName: "clearLog"; x: parent.width - 214; y: 10; width: 140; height: 44; key: "qa.console.clear"; tone: Theme.grey }
        CloseButton { id: close; objectName: "closeLog"; x: parent.width - 62; y: 8 }
        Well { id: well; x: 14; y: 62; width: parent.width - 28; height: parent.height - 76 }
        ScrollList { id: lines; anchors.fill: well; anchors.margins: 8; spacing: 4 }
        Body { id: empty; anchors.centerIn: well; width: well.width - 40; height: 30; size: 18; color: Theme.muted; key: "qa.console.empty" }
    }
}
