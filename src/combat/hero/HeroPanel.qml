import QtQuick
import Vellmoor

InCombatPlayerCharacterGraphics {
    width: 350
    height: 110
    animator: heroAvatar
    avatar: heroAvatar
    attack: attackStat.label
    attackAnimator: attackLooks
    defense: defenseStat.label
    armor: heroArmor
    healthbar: heroHealth
    floatingAnchor: numbers

    component Stat: Plate {
        property alias icon: symbol.name
        readonly property alias label: value

        y: 79
        width: 50
        height: 24
        radius: 12
        tone: Theme.plum
        outline: 2

        Icon { id: symbol; x: 2; y: 2; size: 20 }
        Caption { id: value; x: 20; y: -2; width: 28; height: 28; size: 17; outline: 1.5; wrap: false }
    }
    component AttackLook: Clip {
        id: look

        property color tone: Theme.cream
        property real swell: 1.15

        length: 0.45
        Track { target: attackStat.label; property: "color"; keys: [0, look.tone] }
        Track { target: attackStat; property: "scale"; keys: [0, 1, 0.35, look.swell, 1, 1] }
    }

    Healthbar { id: heroHealth; x: 100; y: 8; width: 212; height: 30 }
    ArmorDisplay { id: heroArmor; x: 298; y: 0; width: 42; height: 46 }
    HeroAvatar { id: heroAvatar; x: 8; y: 2 }
    Stat { id: attackStat; x: 7; icon: "sword" }
    Stat { id: defenseStat; x: 59; icon: "shield" }
    Item { id: numbers; x: 72; y: 24 }

    Animator {
        id: attackLooks

        AttackLook { name: "attack_powerup"; tone: "#9cf07a"; swell: 1.5 }
        AttackLook { name: "attack_powerup_lost" }
        AttackLook { name: "attack_weak"; tone: "#ff8a78"; swell: 0.7 }
        AttackLook { name: "attack_weak_lost" }
    }
}
