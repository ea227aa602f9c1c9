import QtQuick
import Vellmoor

EnemyTooltipTransformationGraphics {
    property alias icon: transformation.icon

    width: transformation.width
    height: transformation.height
    transformationImage: transformation.picture
    tooltipButton: transformation
    title: "transformation_tooltip_title"
    description: "transformation_tooltip_text"

    TraitButton { id: transformation; icon: "challenge" }
}
