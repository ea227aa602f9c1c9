import QtQuick
import Vellmoor

// The challenge's starting deck: a fan of cards with their count, which opens the deck viewer.
ChallengeDeckButtonGraphics {
    width: 112
    height: 124
    button: tap
    countText: count

    Button {
        id: tap
        anchors.fill: parent

        Item {
            anchors.fill: parent
            scale: tap.down ? 0.94 : 1

            Plate { x: 20; y: 10; width: 58; height: 80; radius: 8; tone: Theme.blue; rotation: -12 }
            Plate { x: 34; y: 6; width: 58; height: 80; radius: 8; tone: Theme.green; rotation: 10 }
            Plate {
                x: 27
                y: 4
                width: 58
                height: 80
                radius: 8
                tone: Theme.red

                Icon { anchors.centerIn: parent; name: "card_red"; size: 38 }
            }
            Pill {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                width: 50
                height: 28

                Caption { id: count; objectName: "challengeDeckCount"; anchors.centerIn: parent; height: 24; size: 18; wrap: false; text: "0" }
            }
            Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 98; width: parent.width; height: 24; size: 16; key: "bounty_deck_button" }
        }
    }
}
