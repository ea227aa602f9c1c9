import QtQuick
import Vellmoor

TooltipInfoHolderGraphics {
    id: info

    property color tone: Theme.gold

    x: 30
    width: 480
    height: Math.max(124, texts.height + 44)
    visible: false
    iconImage: icon
    secondaryIconImage: secondIcon
    title: heading
    description: text
    turnHolder: count
    turnNumber: count.label

    Panel { anchors.fill: parent }
    Well {
        x: 20
        y: 20
        width: 84
        height: 84

        Picture { id: icon; anchors.centerIn: parent; width: 64; height: 64 }
        Picture { id: secondIcon; x: 48; y: 48; width: 42; height: 42; visible: false }
        Badge { id: count; y: 62; visible: false }
    }
    Column {
        id: texts
        x: 120
        y: 20
        width: info.width - x - 24
        spacing: 4

        Title { id: heading; width: parent.width; size: 24; color: info.tone; align: Qt.AlignLeft }
        Body { id: text; width: parent.width; size: 19; align: Qt.AlignLeft }
    }
    Caption { y: info.height + 6; width: info.width; key: "hand_tooltip_close"; color: Theme.muted }
}
