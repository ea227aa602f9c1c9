import QtQuick
import Vellmoor

// The rift's mercenary, who cheers at every claim.
ChallengeCharacterGraphics {
    width: 150
    height: 190
    charAnimator: figure

    Figure {
        id: figure
        objectName: "challengeMercenary"
        anchors.fill: parent
        fit: true
        source: "chaos-challenge/art/mercenary"
        restingClip: "idle"
    }
}
