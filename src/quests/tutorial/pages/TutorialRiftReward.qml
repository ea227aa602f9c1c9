import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchRays { x: 72; y: 14; width: 280 }
    Picture { x: 102; y: 44; width: 220; height: 200; source: "ui/art/chest_arcane_open" }
    Icon { x: 36; y: 190; size: 96; name: "ui/art/gem_pile" }
    Icon { x: 296; y: 190; size: 96; name: "ui/art/coin_pile" }
}
