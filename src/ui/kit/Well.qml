import QtQuick
import Vellmoor

// A dark inset in a panel.
Cutout {
    radius: Theme.radius
    outline: 2
    topColor: "#20162f"
    bottomColor: "#2b1f42"
}
