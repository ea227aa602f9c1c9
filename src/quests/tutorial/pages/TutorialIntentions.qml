import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchFoe { x: 20; y: 140; name: "grumpcap"; intention: "shield"; amount: "5" }
    SketchFoe { x: 137; y: 92; width: 150; height: 176; name: "cudgel_nob"; intention: "sword"; amount: "9" }
    SketchFoe { x: 296; y: 120; height: 140; name: "widow_inkcap"; intention: "poison"; amount: "2" }
}
