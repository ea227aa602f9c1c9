import QtQuick
import Vellmoor

SoftCurrencyRewardGraphics {
    property alias size: amount.size

    implicitWidth: amount.width
    implicitHeight: amount.height
    amountLabel: amount.label
    animator: motion

    IconAmount { id: amount; anchors.centerIn: parent; icon: "ui/art/coin"; size: 48 }
    Particles { id: sparks; anchors.centerIn: parent; kind: "sparks" }
    Animator {
        id: motion

        Clip { name: "gold_upgrade"; length: 0.5
            Track { target: amount; property: "scale"; keys: [0, 1, 0.3, 1.45, 0.65, 0.94, 1, 1] }
            Cue { at: 0.2; onReached: sparks.Burst() } }
    }
}
