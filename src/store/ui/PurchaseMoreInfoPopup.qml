import QtQuick
import Vellmoor

ProductInfoPopupGraphics {
    frame: frame
    contentsLabel: contents
    infoText: info
    extraCloseButtons: [okButton]

    DialogFrame {
        id: frame
        titleKey: "store.product_info_title"
        tone: Theme.blue

        Body { id: info; width: parent.width; size: 20 }
        Well {
            width: parent.width
            height: contents.height + 20
            visible: contents.visible

            Body { id: contents; objectName: "contents"; x: 14; y: 10; width: parent.width - 28; size: 18; align: Qt.AlignLeft }
        }
        TextButton { id: okButton; anchors.horizontalCenter: parent.horizontalCenter; key: "popup_button_ok" }
    }
}
