import QtQuick
import Vellmoor

// Entries in centred rows of `columns`.
ScrollArea {
    property alias columns: entries.columns
    property alias spacing: entries.spacing
    default property alias entries: entries.data

    content: entries

    Grid {
        id: entries
        x: Math.round((parent.width - width) / 2)
        columns: 3
        spacing: Theme.gap
    }
}
