import QtQuick
import Vellmoor

ProductChestInfoWithActionPopupGraphics {
    frame: frame
    nameLabel: info
    buttonSwapper: action

    DialogFrame {
        id: frame
        titleKey: "store.chest_info_title"
        tone: Theme.blue

        Body { id: info; width: parent.width; size: 20 }
        ProductActionButton { id: action; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
