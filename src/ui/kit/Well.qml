import QtQuick
import Vellmoor

// A dark inset in a panel.
Rectangle {
    radius: Theme.radius
    border { color: Theme.ink; width: 2 }
    gradient: Gradient {
        GradientStop { position: 0; color: "#20162f" }
        GradientStop { position: 1; color: "#2b1f42" }
    }
}
