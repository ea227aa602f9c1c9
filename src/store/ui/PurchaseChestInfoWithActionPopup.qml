import QtQuick
import Vellmoor

ProductChestInfoWithActionPopupGraphics {
    frame: frame
    contentsLabel: contents
    nameLabel: info
    buttonSwapper: action

    DialogFrame {
        id: frame
        titleKey: "store.chest_info_title"
        tone: Theme.blue

        Body { id: info; width: parent.width; size: 20 }
        Well {
            width: parent.width
            height: contents.height + 20
            visible: contents.visible

            Body { id: contents; objectName: "contents"; x: 14; y: 10; width: parent.width - 28; size: 18; align: Qt.AlignLeft }
        }
        ProductActionButton { id: action; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
