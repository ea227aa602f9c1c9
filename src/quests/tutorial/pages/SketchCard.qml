import QtQuick
import Vellmoor

// A card as the tutorials draw it: a colour, its symbol and a picture.
Plate {
    id: card

    // "red", "blue" or "green".
    property string kind: "red"
    property string icon: ({ red: "swords", blue: "armor", green: "potion" })[kind]

    width: 78
    height: 106
    radius: 10
    tone: Theme[kind]

    Icon { x: 14; y: 14; size: 50; name: card.icon }
    Plate {
        x: 7
        y: 70
        width: 64
        height: 29
        radius: 6
        outline: 2
        tone: Theme.parchment

        Icon { anchors.centerIn: parent; size: 22; name: "card_" + card.kind }
    }
}
