import QtQuick
import Vellmoor

// One section: its runes from the bottom up, and at its foot the battle that opens it. A line above the last open
// section marks where the shut ones begin.
TrackSectionGraphics {
    id: section

    width: 540
    height: layout.height
    upgradeCellTemplate: Component { TrackUpgradeCell {} }
    cellsParent: cells
    borderLine: border
    unlockRuleDisplayer: rule
    lockedLook: locked
    disabledTint: "#b4aec0"

    Column {
        id: layout
        width: parent.width
        topPadding: 10
        bottomPadding: 14
        spacing: 22

        Picture {
            id: border
            objectName: "trackSectionBorder"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 500
            height: 24
            source: "progression-track/art/section_border"
        }
        Column {
            id: cells
            anchors.horizontalCenter: parent.horizontalCenter
            // A tooltip opened below a rune lies over the battle at the section's foot.
            z: 1
            spacing: 26
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Row {
                id: locked
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Picture { width: 30; height: 35; source: "progression-track/art/section_lock" }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    maxWidth: 240
                    height: 26
                    size: 18
                    wrap: false
                    color: Theme.muted
                    key: "progression_track.opens_at"
                }
            }
            UnlockRuleTag { id: rule; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
