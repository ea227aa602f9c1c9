import QtQuick
import Vellmoor

EquipmentEmblemInCombatGraphics {
    width: places.width
    height: 52
    emblemHolder: places
    emblemTemplate: Component {
        InCombatEmblemGraphics {
            width: medal.width
            height: 52
            tooltipButton: medal
            emblemRoot: medal
            emblemHolder: medal.picture
            animator: medal.animator
            counterText: medal.counter

            EmblemMedal { id: medal; showsSocket: false }
        }
    }

    Row { id: places; spacing: 2 }
}
