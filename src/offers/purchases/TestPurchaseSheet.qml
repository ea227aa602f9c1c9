import QtQuick
import Vellmoor

TestPurchaseSheetGraphics {
    width: 540
    height: 960
    z: 1200
    productTitle: title
    priceText: price
    acceptButton: acceptTestPurchase
    cancelButton: cancelTestPurchase

    Button { anchors.fill: parent; interactable: false; sound: "" }
    Rectangle { anchors.fill: parent; color: Theme.dim; DimsTheScreen {} }
    Item {
        id: sheet
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 470

        Panel { anchors.fill: parent; anchors.bottomMargin: -20 }
        Banner { anchors.horizontalCenter: parent.horizontalCenter; y: -24; width: 400; tone: Theme.blue; key: "purchase.test_title" }
        Column {
            anchors { fill: parent; margins: 32; topMargin: 56 }
            spacing: 18

            Title { id: title; width: parent.width; size: Theme.headingSize }
            Pill {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 56

                Caption { id: price; anchors.centerIn: parent; width: parent.width - 24; size: 28; color: Theme.gold }
            }
            Well {
                width: parent.width
                height: 96

                Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "warning" }
                Body {
                    x: 66
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 80
                    height: 80
                    size: 18
                    color: Theme.gold
                    align: Qt.AlignLeft | Qt.AlignVCenter
                    key: "purchase.test_notice"
                }
            }
            Row {
                width: parent.width
                spacing: 16

                TextButton { id: cancelTestPurchase; width: (parent.width - parent.spacing) / 2; key: "purchase.test_cancel"; tone: Theme.purple }
                TextButton { id: acceptTestPurchase; width: cancelTestPurchase.width; key: "purchase.test_accept"; tone: Theme.green }
            }
        }
    }
}
