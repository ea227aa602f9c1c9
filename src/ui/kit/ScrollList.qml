import QtQuick
import Vellmoor

// Entries in one column, or one row when `horizontal`. An entry of a column may take `width: parent.width`.
ScrollArea {
    id: list

    property alias spacing: entries.spacing
    default property alias entries: entries.data

    content: entries

    Flow {
        id: entries
        width: list.horizontal ? undefined : parent.width
        flow: list.horizontal ? Flow.LeftToRight : Flow.TopToBottom
        spacing: 8
    }
}
