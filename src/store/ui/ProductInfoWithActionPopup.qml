import QtQuick
import Vellmoor

ProductInfoWithActionPopupGraphics {
    frame: frame
    contentsLabel: contents
    titleLabel: frame.titleLabel
    image: picture
    nameLabel: name
    useDetails: true
    detailsLabel: details
    buttonSwapper: action

    DialogFrame {
        id: frame
        titleKey: "store.product_info_title"
        tone: Theme.blue

        Well {
            width: parent.width
            height: 170

            Picture { id: picture; anchors.centerIn: parent; width: 150; height: 150 }
        }
        Body { id: name; width: parent.width; size: 22 }
        Body { id: details; width: parent.width; size: 18; color: Theme.muted }
        Well {
            width: parent.width
            height: contents.height + 20
            visible: contents.visible

            Body { id: contents; objectName: "contents"; x: 14; y: 10; width: parent.width - 28; size: 18; align: Qt.AlignLeft }
        }
        ProductActionButton { id: action; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
