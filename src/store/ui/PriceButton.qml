import QtQuick
import Vellmoor

// A card's buy button, its price as the caption.
TextButton {
    width: parent.width
    height: 48
    size: 20
    tone: Theme.green
}
