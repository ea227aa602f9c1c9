import QtQuick
import Vellmoor

EquipmentEmblemGraphics {
    // Set once the hero's emblems are shown.
    property int emblemCount: 0

    width: places.width
    height: 84
    emblemHolder: places
    emblemTemplate: Component {
        EmblemGraphics {
            width: medal.width
            height: 84
            tooltipButton: medal
            emblemRoot: medal
            emblemHolder: medal.picture
            animator: medal.animator
            counterText: medal.counter

            EmblemMedal { id: medal; size: 56 }
        }
    }

    Row { id: places; spacing: -4 }
}
