import QtQuick
import Vellmoor

GradientGraphics {
    anchors.fill: parent
    animator: motion

    component Edges: Picture {
        anchors.fill: parent
        source: "screen-effects/common/vignette"
        stretch: true
        // A soft gradient: drawn at a quarter of the size and scaled up, it looks the same at a sixteenth of the memory.
        oversampling: 0.25
        opacity: 0
    }

    Edges { id: hurt; tint: "#e0202c" }
    Edges { id: taunt; tint: "#ff9a2e" }
    Animator {
        id: motion

        Clip {
            name: "gradient_dammage"
            length: 0.5
            Track { target: hurt; property: "opacity"; keys: [0, 0.5, 0.12, 0.9, 1, 0] }
            Track { target: taunt; property: "opacity"; keys: [0, 0] }
        }
        Clip {
            name: "gradient_taunt"
            length: 0.7
            Track { target: taunt; property: "opacity"; keys: [0, 0, 0.15, 0.75, 0.4, 0.3, 0.6, 0.7, 1, 0] }
            Track { target: hurt; property: "opacity"; keys: [0, 0] }
        }
    }
}
