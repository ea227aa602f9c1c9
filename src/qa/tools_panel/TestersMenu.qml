import QtQuick
import Vellmoor

// The testers' menu: the commands by category, the tools, and the verbose-log switches, in one scrolling list.
TestersMenuGraphics {
    width: 540
    height: 960
    frame: frame
    closeButton: frame.closeButton
    outsideButton: frame.outsideButton
    list: entries
    sectionTemplate: Component {
        TestersMenuSection {
            width: parent ? parent.width : 0
            height: sectionColumn.height + 6
            title: sectionTitle
            entries: sectionEntries

            Column {
                id: sectionColumn
                width: parent.width
                spacing: 6

                Caption { id: sectionTitle; width: parent.width; height: 30; size: 20; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter }
                Flow { id: sectionEntries; width: parent.width; spacing: 8 }
            }
        }
    }
    buttonTemplate: Component { TextButton { width: 200; height: 60; sound: "" } }
    wideButtonTemplate: Component { TextButton { width: 416; height: 56; tone: Theme.blue } }
    labelTemplate: Component {
        ToolsPanelLabel {
            width: 416
            height: labelBackground.height
            text: labelText
            background: labelBackground

            Plate { id: labelBackground; width: parent.width; height: 40; radius: 10 }
            Body { id: labelText; x: 12; y: 10; width: parent.width - 24; size: 16; align: Qt.AlignLeft }
        }
    }
    inputTemplate: Component {
        ToolsPanelInput {
            width: 416
            height: inputColumn.height
            nameLabel: inputName
            fields: inputFields
            runButton: inputRun
            fieldTemplate: Component { NameField { width: 416; placeholderKey: "qa.menu.value" } }

            Column {
                id: inputColumn
                width: parent.width
                spacing: 6

                Body { id: inputName; width: parent.width; height: 26; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter }
                Column { id: inputFields; width: parent.width; spacing: 6 }
                TextButton { id: inputRun; width: 204; height: 52; key: "qa.menu.run"; tone: Theme.green }
            }
        }
    }
    shortcutTemplate: Component {
        KeyboardShortcut {
            width: 416
            height: 32
            keyValue: shortcutKey
            functionName: shortcutFunction

            Caption { id: shortcutKey; width: 100; height: parent.height; size: 18; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter }
            Body { id: shortcutFunction; x: 108; width: parent.width - x; height: parent.height; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter }
        }
    }
    creditsTemplate: Component {
        CreditsButton {
            width: 416
            height: 150
            minusButton: [minus1, minus10, minus100, minus1000]
            plusButton: [plus1, plus10, plus100, plus1000]
            creditNameText: creditName
            valueText: creditValue

            Caption { id: creditName; width: 260; height: 30; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter }
            Caption { id: creditValue; x: 268; width: parent.width - x; height: 30; size: 18; color: Theme.gold; align: Qt.AlignRight | Qt.AlignVCenter }
            Row {
                y: 36
                spacing: 8
                TextButton { id: minus1; width: 98; height: 50; text: "-1"; tone: Theme.red }
                TextButton { id: minus10; width: 98; height: 50; text: "-10"; tone: Theme.red }
                TextButton { id: minus100; width: 98; height: 50; text: "-100"; tone: Theme.red }
                TextButton { id: minus1000; width: 98; height: 50; text: "-1000"; tone: Theme.red }
            }
            Row {
                y: 94
                spacing: 8
                TextButton { id: plus1; width: 98; height: 50; text: "+1"; tone: Theme.green }
                TextButton { id: plus10; width: 98; height: 50; text: "+10"; tone: Theme.green }
                TextButton { id: plus100; width: 98; height: 50; text: "+100"; tone: Theme.green }
                TextButton { id: plus1000; width: 98; height: 50; text: "+1000"; tone: Theme.green }
            }
        }
    }
    verboseTemplate: Component {
        VerboseToggleButton {
            width: 416
            height: 48
            button: verboseButton
            label: verboseButton.label

            TextButton { id: verboseButton; anchors.fill: parent; tone: Theme.plum }
        }
    }

    PopupFrame {
        id: frame
        titleKey: "qa.menu.title"
        tone: Theme.blue
        contentHeight: 790

        ScrollList { id: entries; objectName: "menuList"; anchors.fill: parent; spacing: 14 }
    }
}
