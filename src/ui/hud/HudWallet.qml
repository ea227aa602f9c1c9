import QtQuick
import Vellmoor

WalletSetup {
    id: setup

    property alias icon: face.icon
    property string tag
    // The StoreAnchor that a tap opens, on the hub's screens; empty for a wallet that never leads there.
    property string section: ""

    readonly property alias label: face.label

    width: 136
    height: 44
    visible: false
    target: face.picture

    storeButton: shop
    storeSection: section || "None"

    Wallet {
        id: face
        anchors.fill: parent
        plus: shop.visible
        scale: shop.down ? 0.95 : shop.lit ? 1.04 : 1
        picture.children: FindingTagsHolder { findingTags: [setup.tag] }
    }
    Button { id: shop; objectName: setup.tag + "Plus"; anchors.fill: parent; visible: false }
}
