import QtQuick
import Vellmoor

// The account the player is on, and the one way to change it that fits: link the games account, or log out. Below it,
// while the cloud save of the account cannot be read, what that means and the way to put this device's save there.
LoginButtonGraphics {
    platformGamesLoginButton: signIn
    logoutButton: signOut
    accountIcon: account
    accountLabel: accountText
    cloudDamagedLabel: cloudDamagedText
    replaceCloudButton: replaceCloud

    implicitHeight: replaceCloud.visible ? 148 : 74

    Well { anchors.fill: parent }
    Item {
        id: accountBand
        width: parent.width
        height: 74

        Picture {
            id: account
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 54
            height: 54
        }
        Body {
            id: accountText
            x: 72
            width: signIn.x - x - 10
            height: parent.height - 8
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            align: Qt.AlignLeft | Qt.AlignVCenter
        }
        TextButton {
            id: signIn
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 180
            height: 58
            size: 20
            icon: "cloud-save/art/sign_in"
            key: "cloudsave_sign_in"
            tone: Theme.green
        }
        TextButton {
            id: signOut
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 180
            height: 58
            size: 20
            icon: "cloud-save/art/sign_out"
            key: "cloudsave_sign_out"
            tone: Theme.grey
        }
    }
    Body {
        id: cloudDamagedText
        x: 72
        y: accountBand.height - 4
        width: replaceCloud.x - x - 10
        height: 66
        visible: false
        size: 16
        color: Theme.red
        align: Qt.AlignLeft | Qt.AlignVCenter
        key: "cloudsave_damaged_row"
    }
    TextButton {
        id: replaceCloud
        anchors { right: parent.right; rightMargin: 8; verticalCenter: cloudDamagedText.verticalCenter }
        visible: false
        width: 180
        height: 58
        size: 20
        icon: "cloud-save/art/transfer"
        key: "cloudsave_replace_cloud"
        tone: Theme.red
    }
}
