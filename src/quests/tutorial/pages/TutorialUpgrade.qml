import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchItem { x: 50; y: 62; width: 110; icon: "sword"; caption: "1" }
    SketchArrow { x: 190; y: 100 }
    SketchItem {
        x: 264
        y: 62
        width: 110
        icon: "sword"
        caption: "2"
        Icon { x: 80; y: -18; size: 48; name: "upgrade" }
    }
    Icon { x: 112; y: 200; size: 80; name: "ui/art/coin_pile" }
    Title { x: 202; y: 222; text: "+" }
    Icon { x: 236; y: 206; size: 72; name: "scroll" }
}
