import QtQuick
import Vellmoor

// An enemy of the first world, with its health and, if it is given one, its intention.
Item {
    id: foe

    property string name
    property string intention
    property string amount
    property real health: 1

    width: 110
    height: 120

    Figure { anchors.fill: parent; source: "enemy/animated-body/world-1/" + foe.name; fit: true }
    ProgressBar { x: foe.width / 2 - 40; y: foe.height + 2; width: 80; height: 16; tone: Theme.red; value: foe.health }
    Bubble {
        x: (foe.width - width) / 2
        y: -56
        width: foe.amount === "" ? 54 : 78
        height: 46
        visible: foe.intention !== ""

        IconAmount { x: 11; y: 7; icon: foe.intention; text: foe.amount; color: Theme.parchmentText; label.outline: 0 }
    }
}
