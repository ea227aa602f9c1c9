import QtQuick
import Vellmoor

// The ad service's mediation debugger, for testers: the service, its switches and its ad units, kept up to date.
MediationDebuggerGraphics {
    frame: frame
    closeButton: frame.closeButton
    outsideCloseButton: frame.outsideButton
    summaryLabel: summary
    switchesLabel: switches
    unitsLabel: units

    PopupFrame {
        id: frame
        titleKey: "qa.ads.debugger_title"
        tone: Theme.blue
        contentHeight: 620

        ScrollArea {
            anchors.fill: parent
            content: page

            Column {
                id: page
                width: parent.width
                spacing: Theme.gap

                Caption { width: parent.width; key: "qa.ads.service_heading"; color: Theme.gold; align: Qt.AlignLeft }
                Body { id: summary; objectName: "mediationSummary"; width: parent.width; align: Qt.AlignLeft }
                Caption { width: parent.width; key: "qa.ads.switches_heading"; color: Theme.gold; align: Qt.AlignLeft }
                Body { id: switches; objectName: "mediationSwitches"; width: parent.width; align: Qt.AlignLeft }
                Caption { width: parent.width; key: "qa.ads.units_heading"; color: Theme.gold; align: Qt.AlignLeft }
                Body { id: units; objectName: "mediationUnits"; width: parent.width; align: Qt.AlignLeft }
            }
        }
    }
}
