import QtQuick
import Vellmoor

// A pack: its ribbon over its three challenges, or, while it is closed, a padlock and what opens it.
PackGraphics {
    id: root

    width: 540
    height: 72 + (locked.visible ? locked.height : cells.height) + 8
    packTitleText: title
    lockedText: reason
    challengeParent: cells
    lockImage: padlock
    sectionLock: locked

    Item {
        id: banner
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
        height: 72

        Picture { anchors.fill: parent; source: "chaos-challenge/art/pack_banner"; stretch: true }
        Title { id: title; anchors.centerIn: parent; width: 340; height: 40; size: 26; wrap: false }
    }
    Row {
        id: cells
        objectName: "packCells"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 78
        spacing: 10
    }
    Plate {
        id: locked
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        width: 480
        height: 132
        radius: 16
        tone: Theme.panel
        opacity: 0.95

        Picture { id: padlock; x: 22; anchors.verticalCenter: parent.verticalCenter; width: 78; height: 92; source: "chaos-challenge/art/padlock" }
        Body { id: reason; objectName: "packLockedText"; x: 116; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 136; height: 104 }
    }
}
