import QtQuick
import Vellmoor

// A card to look at. Give it any width.
CardGraphics {
    width: 160
    height: width * 1.4
    face: face

    CardFace { id: face }
}
