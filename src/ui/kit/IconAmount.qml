import QtQuick
import Vellmoor

// A picture with a number beside it.
Row {
    id: row

    property alias icon: symbol.name
    property alias text: amount.text
    property alias color: amount.color
    property real size: 32
    readonly property alias label: amount
    readonly property alias picture: symbol

    spacing: size / 6

    Icon { id: symbol; size: row.size }
    Caption { id: amount; height: row.size; size: Math.max(14, Math.round(row.size * 0.68)) }
}
