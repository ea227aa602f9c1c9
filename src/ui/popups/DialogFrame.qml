import QtQuick
import Vellmoor

// A PopupFrame whose children stand in a column, and which is as tall as they are.
PopupFrame {
    default property alias rows: column.data
    property alias spacing: column.spacing
    readonly property real rowWidth: column.width

    panelWidth: 460
    contentHeight: column.height
    content: Column {
        id: column
        width: parent.width
        spacing: 22
    }
}
