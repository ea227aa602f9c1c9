import QtQuick
import Vellmoor

// The way in and out of an event that fills the screen. It fades its parent.
Animator {
    realTime: true

    Clip { name: "in-setup"; length: 0; Track { property: "opacity"; keys: [0, 0] } }
    Clip { name: "in"; length: 0.3; Track { property: "opacity"; keys: [0, 0, 1, 1] } }
    Clip { name: "out"; length: 0.25; Track { property: "opacity"; keys: [0, 1, 1, 0] } }
}
