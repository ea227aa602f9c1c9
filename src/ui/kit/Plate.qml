import QtQuick
import Vellmoor

// The basic shape: a rounded rectangle in a tone, with an ink outline.
Cutout {
    property color tone: Theme.panel

    radius: Theme.radius
    topColor: Theme.light(tone)
    bottomColor: Theme.dark(tone)
}
