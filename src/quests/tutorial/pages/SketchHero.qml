import QtQuick
import Vellmoor

Figure {
    width: 150
    height: 200
    source: "character/anim/swordsman/swordsman"
    fit: true
}
