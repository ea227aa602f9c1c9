import QtQuick
import Vellmoor

// The chosen card's text at the foot of the card mockup's grid, just above its Confirm button, clear of the filters.
TooltipGraphics {
    width: 540
    height: 240
    visible: false
    toolTipAnimator: panelAnimator
    gradientAnimator: shadeAnimator
    tip: tip

    Rectangle {
        id: shade
        anchors.fill: parent
        opacity: 0
        gradient: Gradient {
            GradientStop { position: 0; color: "#00120c19" }
            GradientStop { position: 1; color: Theme.dim }
        }
    }
    Panel {
        id: panel
        x: 14
        y: parent.height - height - 10
        width: 512
        height: Math.max(76, tip.height + 34)
        opacity: 0

        Body { id: tip; anchors.centerIn: parent; width: parent.width - 48 }
    }
    Animator {
        id: panelAnimator

        Clip {
            name: "ToolTipIn"
            length: 0.18
            Track { target: panel; property: "opacity"; keys: [0, 0, 0.6, 1] }
            Track { target: panel; property: "offsetY"; keys: [0, 30, 1, 0]; ease: Easing.OutCubic }
        }
        Clip { name: "ToolTipOut"; length: 0.12; Track { target: panel; property: "opacity"; keys: [0, 1, 1, 0] } }
    }
    Animator {
        id: shadeAnimator

        Clip { name: "Degrade_Fadein"; length: 0.2; Track { target: shade; property: "opacity"; keys: [0, 0, 1, 1] } }
        Clip { name: "Degrade_Fadeout"; length: 0.2; Track { target: shade; property: "opacity"; keys: [0, 1, 1, 0] } }
    }
}
