import QtQuick
import Vellmoor

// The account the player is on, and the one way to change it that fits: link the games account, or log out.
LoginButtonGraphics {
    platformGamesLoginButton: signIn
    logoutButton: signOut
    accountIcon: account
    accountLabel: accountText

    implicitHeight: 74

    Well { anchors.fill: parent }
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
