import QtQuick
import Vellmoor

// The witch herself, in place of an icon, when she joins the party.
Item {
    anchors.fill: parent

    Figure { anchors { fill: parent; margins: 12 } source: "character/content/witch"; fit: true }
}
