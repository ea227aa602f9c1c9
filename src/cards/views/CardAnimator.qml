import QtQuick
import Vellmoor

// What can happen to a card, played on `body`, the item that holds its face.
Animator {
    id: animator

    required property Item body

    component Key: Track { target: animator.body }

    Clip {
        name: "Rest"
        length: 0
        Key { property: "opacity"; keys: [0, 1] }
        Key { property: "scale"; keys: [0, 1] }
        Key { property: "scaleX"; keys: [0, 1] }
        Key { property: "rotation"; keys: [0, 0] }
        Key { property: "offsetY"; keys: [0, 0] }
    }
    Clip {
        name: "TryingToBeNoticed"
        length: 1.1
        Key { property: "offsetY"; keys: [0, 0, 0.2, -34, 0.4, 0, 0.58, -18, 0.76, 0] }
        Key { property: "rotation"; keys: [0, 0, 0.2, -4, 0.4, 0, 0.58, 3, 0.76, 0] }
    }
    Clip {
        name: "Exile"
        length: 0.45
        Key { property: "offsetY"; keys: [0, 0, 0.25, 16, 1, -260]; ease: Easing.InQuad }
        Key { property: "scaleX"; keys: [0, 1, 0.25, 1.15, 1, 0.1] }
        Key { property: "scale"; keys: [0, 1, 1, 1.5] }
        Key { property: "opacity"; keys: [0, 1, 0.5, 1, 1, 0] }
    }
    Clip {
        name: "Recycle"
        length: 0.4
        Key { property: "rotation"; keys: [0, 0, 0.2, -16, 1, 400]; ease: Easing.InQuad }
        Key { property: "scale"; keys: [0, 1, 0.2, 1.15, 1, 0]; ease: Easing.InQuad }
    }
    Clip {
        name: "ForbiddenSpell"
        length: 0.7
        Key { property: "rotation"; keys: [0, 0, 0.1, -6, 0.2, 6, 0.3, -8, 0.4, 8, 0.5, 0] }
        Key { property: "scale"; keys: [0, 1, 0.5, 1.4, 1, 1] }
        Key { property: "scaleX"; keys: [0.5, 1, 0.75, 0, 1, 1] }
    }
    Clip {
        name: "ChaosIn"
        length: 0.35
        Key { property: "opacity"; keys: [0, 0, 0.4, 1] }
        Key { property: "scale"; keys: [0, 0.3, 1, 1]; ease: Easing.OutBack }
        Key { property: "rotation"; keys: [0, -25, 1, 0]; ease: Easing.OutBack }
    }
    Clip {
        name: "ChaosOut"
        length: 0.3
        Key { property: "opacity"; keys: [0.3, 1, 1, 0] }
        Key { property: "scale"; keys: [0, 1, 1, 1.3] }
        Key { property: "scaleX"; keys: [0, 1, 1, 0]; ease: Easing.InBack }
    }
}
