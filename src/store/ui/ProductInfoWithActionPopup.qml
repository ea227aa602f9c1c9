import QtQuick
import Vellmoor

ProductInfoWithActionPopupGraphics {
    frame: frame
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
        ProductActionButton { id: action; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
