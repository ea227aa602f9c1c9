import QtQuick
import Vellmoor

HeroPoseGraphics {
    width: 300
    height: width * 380 / 300
    image: image

    Picture { id: image; anchors.fill: parent }
    Animator {
        initial: "breathe"

        Clip { name: "breathe"; length: 2.8; loop: true; Track { target: image; property: "offsetY"; keys: [0, 0, 0.5, 5, 1, 0] } }
    }
}
