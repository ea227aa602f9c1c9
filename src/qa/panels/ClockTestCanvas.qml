import QtQuick
import Vellmoor

// The testers' clock: steps of a day, an hour or a minute, a reset, and a typed date and time to go to.
ClockTestPanelGraphics {
    width: 540
    height: 960
    frame: frame
    closeButton: frame.closeButton
    epochManipulatorGraphics: clock
    dateField: moment.input
    goButton: go
    messageLabel: message

    PopupFrame {
        id: frame
        titleKey: "qa.panels.clock.title"
        tone: Theme.blue
        contentHeight: 420

        Body { width: parent.width; height: 48; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter; key: "qa.panels.clock.hint" }
        EpochManipulator { id: clock; objectName: "clock"; y: 58; width: parent.width }
        Body { y: 232; width: parent.width; height: 26; size: 18; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter; wrap: false; key: "qa.panels.clock.go_to" }
        Row {
            y: 262
            width: parent.width
            spacing: Theme.gap

            NameField { id: moment; objectName: "moment"; width: parent.width - go.width - parent.spacing; placeholderKey: "qa.panels.clock.pattern" }
            TextButton { id: go; objectName: "goToMoment"; width: 120; height: 56; key: "qa.panels.clock.go"; tone: Theme.green }
        }
        Body {
            id: message
            objectName: "message"
            y: 330
            width: parent.width
            height: 64
            size: 17
            align: Qt.AlignLeft | Qt.AlignTop
        }
    }
}
