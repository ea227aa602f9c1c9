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
        flow: list.horizontal ? Flow.LeftToRight : Flow.TopToBottom
        spacing: 8

        // A row is as wide as its entries. A binding that answers undefined would say the same, but Qt then keeps
        // some of it to the end of the process.
        Binding on width {
            when: !list.horizontal
            value: entries.parent.width
        }
    }
}
