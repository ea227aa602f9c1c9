import QtQuick
import Vellmoor

PopupPrivacyPolicyGDPRGraphics {
    frame: frame
    backgroundButton: frame.outsideButton
    refuseButton: refuseButton
    acceptButton: acceptButton
    unlinkAccount: deleteAccountButton
    backgroundImage: background

    DialogFrame {
        id: frame
        titleKey: "gdpr_title"
        tone: Theme.blue
        closable: false
        panelWidth: 480
        spacing: 16

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "privacy"; size: 72 }
        Body { width: parent.width; key: "gdpr_description" }
        LegalLinks {}
        Row {
            spacing: 16

            TextButton { id: refuseButton; width: 204; key: "gdpr_refuse"; tone: Theme.purple }
            TextButton { id: acceptButton; width: 204; key: "gdpr_accept" }
        }
        TextButton {
            id: deleteAccountButton
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            height: 54
            icon: "trash"
            key: "gdpr_delete_account"
            tone: Theme.red
        }
    }
    // Inside the frame's dimmer, so that it fades in with it and covers it.
    Backdrop {
        id: background
        parent: frame.outsideButton
        anchors.fill: parent
        source: "ui/art/title"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 368
            height: 160
            source: "ui/art/logo"
        }
    }
}
