import QtQuick
import Vellmoor

// A bubble as high as its text, with or without a heading.
Bubble {
    id: tooltip

    property alias text: body.text
    property alias key: body.key
    property alias title: heading.text
    property alias titleKey: heading.key
    readonly property alias label: body
    readonly property alias titleLabel: heading

    implicitWidth: 260
    implicitHeight: column.height + 24

    Column {
        id: column
        x: 14
        y: 12
        width: tooltip.width - 2 * x
        spacing: 2

        Title { id: heading; width: parent.width; visible: text !== ""; size: 20; color: Theme.dark(Theme.red); outline: 0 }
        Body { id: body; width: parent.width; size: 17; parchment: true }
    }
}
