import QtQuick
import Vellmoor

EquipmentEmblemGraphics {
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
