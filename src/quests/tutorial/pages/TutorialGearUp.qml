import QtQuick
import Vellmoor

GearBonusGraphics {
    anchors.fill: parent
    attackLabel: attack.label
    defenseLabel: defense.label
    healthLabel: health.label

    SketchRays { x: 0; y: 40; width: 230 }
    SketchHero { x: 28; y: 44; width: 176; height: 224 }
    IconAmount { id: attack; objectName: "gearAttackBonus"; x: 256; y: 52; icon: "sword"; text: "+0"; size: 56; color: Theme.green }
    IconAmount { id: defense; objectName: "gearDefenseBonus"; x: 256; y: 127; icon: "shield"; text: "+0"; size: 56; color: Theme.green }
    IconAmount { id: health; objectName: "gearHealthBonus"; x: 256; y: 202; icon: "heart"; text: "+0"; size: 56; color: Theme.green }
}
