import QtQuick
import Vellmoor

// A button that opens the testers' progression-track panel, for any screen that content puts it on.
ProgressionTrackTestPanelOpenerButton {
    width: 200
    height: 56
    button: open

    TextButton { id: open; anchors.fill: parent; key: "qa.panels.track.open"; tone: Theme.blue }
}
