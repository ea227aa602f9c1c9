import QtQuick
import Vellmoor

UnlockRuleDisplayer {
    width: caption.width + 24
    height: 30
    label: caption
    background: plate

    Rectangle {
        id: plate
        anchors.fill: parent
        radius: height / 2
        color: Theme.gold
        border { width: 2; color: Theme.ink }
    }
    Label { id: caption; anchors.centerIn: parent; size: 17; title: true }
}
