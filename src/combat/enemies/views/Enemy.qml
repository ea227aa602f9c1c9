import QtQuick
import Vellmoor

EnemyGraphics {
    id: enemy

    readonly property real head: -stature.height
    readonly property real infoScale: 0.88 + 0.12 * nearness

    statusHolderGraphics: statuses
    passiveHolderGraphics: passives
    enemyGraphicsAnimator: body
    fxAnimator: effects
    tellingBalloonGraphics: balloon
    healthBar: health
    armorDisplay: armor
    speechGraphics: speech
    infoRoot: info
    hitAnchor: chest
    tauntIcon: taunt
    shieldIcon: ward
    thornsIcon: thorns
    armoredIcon: armored
    rustIcon: rustSign
    stickinessIcon: stickinessSign
    bleedIcon: bleedSign
    poisonIcon: poisonSign
    weakIcon: weakSign
    blindIcon: blindSign
    fearIcon: fearSign
    healIcon: healSign
    burnIcon: burnSign
    stunIcon: stunSign
    charmIcon: charmSign
    summonActionAnimHolder: summonFlashes
    powerUpActionAnimHolder: powerUpFlashes
    weakActionAnimHolder: weakFlashes

    Item {
        id: whole

        Item {
            opacity: info.opacity

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -6
                source: "enemy/effects/focus"
                scale: Math.max(0.78, Math.min(0.78 + (enemy.stature.width - 284) / 70, 1.15))
                opacity: enemy.nearness
            }
        }
        EnemyAnimatorGraphics {
            id: body
            skeletonAnimation: figure

            Figure { id: figure; x: -width / 2; y: -height }
        }
        // Drawn above every figure, so that no enemy's swing hides another's intent, badges or statuses.
        SortingLayer {
            id: info
            sortingLayer: 100

            Item {
                y: enemy.head * 0.47
                transform: Scale { xScale: enemy.stature.width / 205; yScale: enemy.stature.height / 205 }

                EnemyMark { id: ward; anchors.centerIn: parent; width: 220; height: 220; source: "enemy/effects/ward" }
            }
            Item {
                y: 10
                scale: enemy.infoScale

                Healthbar { id: health; x: -width / 2; width: 136; height: 26 }
                ArmorDisplay { id: armor; x: -98; y: -13; width: 40; height: 44 }
                EnemyStatuses { id: statuses; x: -width / 2; y: 40 }  // Clear of the armor badge.
                EnemyPassives { id: passives; x: 60; y: 26 - height; columns: 1 }
            }
            Item {
                y: enemy.head - 2
                scale: enemy.infoScale

                TellingBalloon { id: balloon }
            }
            Item {
                x: Math.min(enemy.stature.width * 0.42, 110)
                y: enemy.head * 0.82
                scale: enemy.infoScale

                EnemyMark { id: taunt; anchors.centerIn: parent; source: "status/icons/taunt" }
            }
            Item {
                y: chest.y

                EnemyMark { id: thorns; anchors.centerIn: parent; width: 96; height: 96; source: "status/icons/thorns" }
                EnemyMark { id: armored; anchors.centerIn: parent; width: 96; height: 96; source: "status/icons/armored" }
            }
        }
    }
    Item { id: chest; y: enemy.head * 0.5 }
    EnemyFxGraphics {
        id: effects
        y: chest.y
        summonSuccessAnimator: summoned
        summonFailureAnimator: summonFailed
        powerUpSuccessAnimator: poweredUp
        powerUpFailureAnimator: powerUpFailed
        weakSuccessAnimator: weakened
        weakFailureAnimator: weakFailed

        Item {
            id: summonFlashes
            visible: false

            FlashSign { id: summoned; source: "enemy/effects/summon"; flashColor: "#c9a0ff" }
            FlashSign { id: summonFailed; source: "enemy/effects/failure"; flashColor: "#9a93a8" }
        }
        Item {
            id: powerUpFlashes
            visible: false

            FlashSign { id: poweredUp; source: "status/icons/powerup"; flashColor: "#ff7a4c" }
            FlashSign { id: powerUpFailed; source: "enemy/effects/failure"; flashColor: "#9a93a8" }
        }
        Item {
            id: weakFlashes
            visible: false

            FlashSign { id: weakened; source: "status/icons/weak"; flashColor: "#b9a6d9" }
            FlashSign { id: weakFailed; source: "enemy/effects/failure"; flashColor: "#9a93a8" }
        }

        StatusSign { id: rustSign; stateName: "enemy_rust"; source: "status/icons/rust"; sparks: "#d9803a" }
        StatusSign { id: poisonSign; stateName: "enemy_poison"; source: "status/icons/poison"; sparks: "#9be04a" }
        StatusSign { id: bleedSign; stateName: "enemy_bleed"; source: "status/icons/bleed"; sparks: "#e8404c" }
        StatusSign { id: weakSign; stateName: "enemy_weak"; source: "status/icons/weak"; sparks: "#b9a6d9" }
        StatusSign { id: blindSign; stateName: "enemy_blind"; source: "status/icons/blind"; sparks: "#b9a6d9" }
        StatusSign { id: fearSign; stateName: "enemy_fear"; source: "status/icons/fear"; sparks: "#a070e8" }
        StatusSign { id: stickinessSign; stateName: "enemy_stickness"; source: "status/icons/stickiness"; sparks: "#f2c14e" }
        StatusSign { id: stunSign; stateName: "enemy_stun"; source: "enemy/effects/stun"; sparks: "#ffe27a" }
        StatusSign { id: charmSign; stateName: "enemy_charm"; source: "enemy/effects/charm"; sparks: "#ff8fc0" }
        StatusSign { id: healSign; stateName: "enemy_heal"; source: "enemy/effects/heal"; sparks: "#8cf08a" }
        StatusSign { id: burnSign; stateName: "enemy_burn"; source: "status/icons/burning"; sparks: "#ff9a3c" }
    }
    // Above the intent, or beside it where there is no room.
    SpeechBubble {
        id: speech
        leansRight: enemy.stature.height > 260
        x: leansRight ? 88 : 0
        y: enemy.head + (leansRight ? 30 : -70 * enemy.infoScale)
        textWidth: leansRight ? 172 : 160 + 140 * enemy.nearness
    }

    // Hidden until the figure plays it.
    component StatusSign: EnemySignEffect { visible: false }
    // Hidden until the enemy's summon or power-up plays it.
    component FlashSign: EnemySignEffect { visible: false }

    Animator {
        initial: "enter"

        Clip {
            name: "enter"
            length: 0.35
            Track { target: whole; property: "opacity"; keys: [0, 0, 0.6, 1] }
            Track { target: whole; property: "scale"; keys: [0, 0.6, 1, 1]; ease: Easing.OutBack }
        }
    }
}
