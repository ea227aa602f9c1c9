import QtQuick
import Vellmoor

// The basic shape: a rounded rectangle in a tone, with an ink outline.
Rectangle {
    id: plate

    property color tone: Theme.panel

    radius: Theme.radius
    antialiasing: true
    border { color: Theme.ink; width: Theme.outline }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.light(plate.tone) }
        GradientStop { position: 1; color: Theme.dark(plate.tone) }
    }
}
