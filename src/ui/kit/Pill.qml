import QtQuick
import Vellmoor

// A dark capsule behind a short text.
Cutout {
    implicitWidth: 130
    implicitHeight: 38
    radius: height / 2
    topColor: "#e6261b33"
}
