import QtQuick
import Vellmoor

// A piece of equipment in its frame.
Plate {
    property alias icon: icon.name
    property alias caption: caption.text

    width: 84
    height: width
    tone: Theme.green

    Icon { id: icon; anchors.centerIn: parent; size: parent.width * 0.7 }
    Caption { id: caption; x: 8; y: parent.height - 26; size: 18 }
}
