import QtQuick
import Vellmoor

WalletSetup {
    id: setup

    property alias icon: face.icon
    property string tag
    readonly property alias label: face.label

    width: 136
    height: 44
    visible: false
    target: face.picture

    Wallet {
        id: face
        anchors.fill: parent
        picture.children: FindingTagsHolder { findingTags: [setup.tag] }
    }
}
