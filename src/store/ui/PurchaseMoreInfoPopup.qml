import QtQuick
import Vellmoor

ProductInfoPopupGraphics {
    frame: frame
    infoText: info
    extraCloseButtons: [okButton]

    DialogFrame {
        id: frame
        titleKey: "store.product_info_title"
        tone: Theme.blue

        Body { id: info; width: parent.width; size: 20 }
        TextButton { id: okButton; anchors.horizontalCenter: parent.horizontalCenter; key: "popup_button_ok" }
    }
}
