import QtQuick
import Vellmoor

// A bundle's button on the campaign screen: its chest on a raised face and the time left on the offer below it.
// It takes no room in the column while it is hidden.
OfferBundleAccessGraphics {
    id: access

    property alias icon: picture.source
    property alias tone: button.tone
    // For whoever taps it: "offerBundleStarter", "offerBundleStruggle2" ...
    property alias buttonName: button.objectName

    width: 88
    height: holder.visible ? 86 : 0
    visualsHolder: holder
    openPopupButton: button
    countdownLabel: countdown

    Item {
        id: holder
        width: access.width
        height: 86
        transformOrigin: Item.Center

        Button {
            id: button
            anchors.horizontalCenter: parent.horizontalCenter
            width: 62
            height: 66
            scale: down ? 0.95 : 1
            tone: Theme.gold

            ButtonFace {
                id: face
                button: button
                radius: 18
                depth: 4

                Picture { id: picture; anchors.centerIn: parent; width: 52; height: 52 }
            }
        }
        Pill {
            anchors { horizontalCenter: parent.horizontalCenter; top: button.bottom; topMargin: -6 }
            width: Math.max(64, countdown.width + 14)
            height: 26

            CountdownLabel { id: countdown; anchors.centerIn: parent; size: 18 }
        }
    }
}
