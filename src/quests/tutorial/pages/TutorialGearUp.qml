import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchRays { x: 0; y: 40; width: 230 }
    SketchHero { x: 28; y: 44; width: 176; height: 224 }
    IconAmount { x: 256; y: 52; icon: "sword"; text: "+2"; size: 56; color: Theme.green }
    IconAmount { x: 256; y: 127; icon: "shield"; text: "+2"; size: 56; color: Theme.green }
    IconAmount { x: 256; y: 202; icon: "heart"; text: "+10"; size: 56; color: Theme.green }
}
