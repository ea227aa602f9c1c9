import QtQuick
import Vellmoor

BackdropView {
    id: backdrop

    Particles { anchors.fill: parent; kind: backdrop.particleKind }
}
