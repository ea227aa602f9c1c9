import QtQuick
import Vellmoor

PlayerIdDisplayGraphics {
    playerIdLabel: idLabel
    playerIdButton: playerIdButton
    gameVersionLabel: versionLabel
    height: lines.height

    Column {
        id: lines
        width: parent.width

        Button {
            id: playerIdButton
            width: parent.width
            height: Theme.touchSize
            visible: false

            Row {
                anchors.centerIn: parent
                spacing: 8
                scale: playerIdButton.down ? 0.96 : 1

                Body { id: idLabel; height: 24; maxWidth: lines.width - 32; wrap: false; size: Theme.captionSize }
                Icon { name: "copy"; size: 24 }
            }
        }
        Body { id: versionLabel; width: parent.width; height: 22; size: Theme.captionSize; color: Theme.muted }
    }
}
