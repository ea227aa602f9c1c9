import QtQuick
import Vellmoor

EventCardInfo {
    id: popup

    titleKey: "event_upgrade_result"
    tone: Theme.green

    Particles { id: sparks; anchors.fill: popup.card; kind: "sparks" }
    Animator {
        initial: "forged"

        Clip {
            name: "forged"
            length: 0.6
            Track { target: popup.card; property: "scale"; keys: [0, 1.7, 0.45, 0.92, 0.7, 1.04, 1, 1] }
            Cue { at: 0.45; onReached: sparks.Burst() }
        }
    }
}
