import QtQuick
import Vellmoor

// Springs into view, `delay` seconds after it was made.
Item {
    id: item

    property real delay: 0
    property real fromScale: 0.3

    Animator {
        initial: "in"
        realTime: true

        Clip {
            name: "in"
            length: item.delay + 0.3
            inSeconds: true
            Track { target: item; property: "opacity"; keys: [item.delay, 0, item.delay + 0.12, 1] }
            Track { target: item; property: "scale"; keys: [item.delay, item.fromScale, item.delay + 0.3, 1]; ease: Easing.OutBack }
        }
    }
}
