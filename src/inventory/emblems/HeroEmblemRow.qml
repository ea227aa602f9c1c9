import QtQuick
import Vellmoor

EquipmentEmblemGraphics {
    id: row

    // Set once the hero's emblems are shown.
    property int emblemCount: 0
    // The places step up and down by turns; each stays a whole medal clear of the next, so none covers another.
    property real medalSize: 44
    property real stagger: 14

    width: places.width
    height: medalSize + stagger
    emblemHolder: places
    emblemTemplate: Component {
        EmblemGraphics {
            width: medal.width
            height: row.height
            tooltipButton: medal
            emblemRoot: medal
            emblemHolder: medal.picture
            animator: medal.animator
            counterText: medal.counter

            EmblemMedal { id: medal; size: row.medalSize }
        }
    }

    Row { id: places; spacing: 2 }
}
