import QtQuick
import Vellmoor

// An amount in a capsule, with its currency's picture over the left end.
Item {
    id: wallet

    property alias icon: symbol.name
    property alias text: amount.text
    property bool plus: false
    readonly property alias label: amount
    readonly property alias picture: symbol

    implicitWidth: 134
    implicitHeight: 44

    Pill { anchors { fill: parent; margins: 3; leftMargin: 10; rightMargin: 0 } }
    Icon { id: symbol; size: wallet.height }
    Icon { x: wallet.height - 19; y: x + 2; size: 21; name: wallet.plus ? "plus" : ""; tint: "#9dff8a" }
    Caption {
        id: amount
        anchors { fill: parent; leftMargin: wallet.height + 4; rightMargin: 12 }
        size: Theme.bodySize
        wrap: false
    }
}
