import QtQuick
import Vellmoor

// The selected hero's track: the sections climb from the foot of the column, and a band behind the runes rises to the
// last one bought.
ProgressionTrackGraphics {
    id: screen

    width: 540
    height: 960
    background: backdrop
    scrollRect: scroll
    scrollContent: content
    trackSectionsParent: sections
    trackSectionTemplate: Component { TrackSection {} }
    stretchedBackground: band

    Backdrop { id: backdrop; anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.25 }

    Title { x: 20; y: 14; width: 190; height: 50; key: "progression_track.title"; align: Qt.AlignLeft; wrap: false }

    ScrollArea {
        id: scroll
        objectName: "trackScroll"
        y: 72
        width: parent.width
        height: 866 - y
        padding: 0
        content: content

        Item {
            id: content
            width: 540
            height: sections.height

            // From the foot of the column to the middle of the last rune bought.
            Picture {
                id: band
                objectName: "trackClaimedBand"
                anchors { bottom: parent.bottom; bottomMargin: 0; horizontalCenter: parent.horizontalCenter }
                width: 132
                height: 0
                stretch: true
                source: "progression-track/art/claimed_band"
            }
            Column {
                id: sections
                width: parent.width
                // Room above the last rune for its tooltip.
                topPadding: 250
                bottomPadding: 30

                Column {
                    width: parent.width
                    spacing: 4

                    // On a capsule of its own: over the castle's bright walls a bare line was faint.
                    Pill {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 420
                        height: 44

                        Caption {
                            anchors.centerIn: parent
                            width: parent.width - 32
                            height: 32
                            size: 19
                            key: "progression_track.more_to_come"
                        }
                    }
                }
            }
        }
    }

    LowerHud { screen: "ProgressionTrack" }
}
