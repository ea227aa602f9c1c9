import QtQuick
import Vellmoor

HeroSelectionButtonGraphics {
    width: 78
    height: 78
    selectedHeroPortrait: portrait.picture
    heroSelectionAlert: heroAlert
    heroSelectionButton: heroButton

    FindingTagsHolder { findingTags: ["HeroSelectionButton"] }

    Button {
        id: heroButton
        anchors.fill: parent
        scale: down ? 0.94 : lit ? 1.04 : 1

        Portrait { id: portrait; size: parent.width }
        Plate {
            x: 52
            y: 52
            width: 30
            height: 30
            radius: 15
            outline: 2
            tone: Theme.plum

            Icon { anchors.centerIn: parent; name: "refresh"; size: 20 }
        }
        Badge { id: heroAlert; x: 56; y: 0; text: "!"; visible: false }
    }
}
