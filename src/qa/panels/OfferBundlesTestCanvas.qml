import QtQuick
import Vellmoor

// The testers' list of the offer bundles.
OfferBundlesTestPanelGraphics {
    width: 540
    height: 960
    frame: frame
    closeButton: frame.closeButton
    entryTemplate: Component {
        OfferBundlesTestEntryGraphics {
            width: parent.width
            height: 56
            bundleLabel: name

            Plate { anchors.fill: parent; radius: 12; tone: Theme.panel }
            Caption {
                id: name
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                size: 20
                align: Qt.AlignLeft | Qt.AlignVCenter
                wrap: false
            }
        }
    }
    holder: list

    PopupFrame {
        id: frame
        titleKey: "qa.panels.bundles.title"
        tone: Theme.blue
        contentHeight: 400

        Body { width: parent.width; height: 48; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter; key: "qa.panels.bundles.hint" }
        ScrollList { id: list; y: 60; width: parent.width; height: parent.height - y; spacing: 8 }
    }
}
