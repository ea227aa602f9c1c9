import QtQuick
import Vellmoor

// Stands with his feet on this item's position.
PitStopImpAnimatorGraphics {
    property alias zoom: figure.zoom

    skeletonGraphic: figure

    Figure { id: figure; x: -width / 2; y: -height; source: "run/events/imp" }
}
