import QtQuick
import Vellmoor

EventCardInfo {
    id: popup

    titleKey: "event_remove_result"
    tone: Theme.red

    Rectangle { id: soot; anchors.fill: popup.card; radius: width / 11; color: Theme.ink; opacity: 0 }
    Particles { anchors.fill: popup.card; kind: "embers" }
    Particles { id: smoke; anchors.fill: popup.card; kind: "puffs" }
    Icon { id: flames; x: 200; y: 250; name: "fire"; size: 140; opacity: 0 }
    Animator {
        initial: "burn"

        Clip {
            name: "burn"
            length: 1.4
            Track { target: popup.card; property: "rotation"; keys: [0.2, 0, 0.3, -4, 0.4, 4, 0.5, -4, 0.6, 0] }
            Track { target: soot; property: "opacity"; keys: [0.6, 0, 1, 0.7] }
            Track { target: flames; property: "opacity"; keys: [0.6, 0, 0.75, 1] }
            Track { target: flames; property: "scale"; keys: [0.6, 0.3, 1, 1]; ease: Easing.OutBack }
            Cue { at: 0.6; onReached: smoke.Burst() }
        }
    }
}
