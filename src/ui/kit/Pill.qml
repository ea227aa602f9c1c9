import QtQuick
import Vellmoor

// A dark capsule behind a short text.
Rectangle {
    implicitWidth: 130
    implicitHeight: 38
    radius: height / 2
    color: "#e6261b33"
    border { color: Theme.ink; width: Theme.outline }
}
