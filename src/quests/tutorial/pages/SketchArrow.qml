import QtQuick
import Vellmoor

// Points to the right.
Cutout {
    width: 44
    height: 36
    points: [0, 11, 22, 11, 22, 0, 44, 18, 22, 36, 22, 25, 0, 25]
    topColor: Theme.light(Theme.gold)
    bottomColor: Theme.dark(Theme.gold)
}
