import QtQuick
import Vellmoor

Picture {
    width: 260
    height: width
    source: "ui/art/rays"
    tint: Theme.gold
    opacity: 0.55

    RotationAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
}
