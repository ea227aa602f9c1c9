import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchHero { x: 22; y: 56; source: "character/anim/witch/witch" }
    SketchCard {
        x: 262
        y: 62
        scale: 1.35
        icon: "fire"

        Picture { x: 56; y: -8; width: 30; height: 34; source: "card-config/mana_holder"; oversampling: 1.5; Caption { anchors.centerIn: parent; text: "2"; size: 20 } }
    }
    Pill {
        x: 226
        y: 220
        width: 150
        height: 56
        IconAmount { anchors.centerIn: parent; icon: "mana"; text: "3/3"; size: 40 }
    }
}
