import QtQuick
import Vellmoor

// The testers' panel of the challenges: every challenge once for every playable hero.
ChaosChallengeTestPanelGraphics {
    width: 540
    height: 960
    frame: frame
    closeButton: frame.closeButton
    testEntryTemplate: Component { ChaosChallengeTestEntry {} }
    holder: rows

    PopupFrame {
        id: frame
        anchors.fill: parent
        titleKey: "qa.challenges.title"
        tone: Theme.blue
        panelWidth: 516
        contentHeight: 800

        Body { id: hint; width: parent.width; height: 52; size: 17; align: Qt.AlignLeft | Qt.AlignVCenter; key: "qa.challenges.hint" }
        ScrollList { id: rows; objectName: "challenges"; y: hint.height + Theme.gap; width: parent.width; height: parent.height - y }
    }
}
