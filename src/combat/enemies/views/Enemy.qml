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
    EnemyFxGraphics { id: effects; y: chest.y; signTemplate: Component { EnemySignEffect {} } }
    // Above the intent, or beside it where there is no room.
    SpeechBubble {
        id: speech
        leansRight: enemy.stature.height > 260
        x: leansRight ? 88 : 0
        y: enemy.head + (leansRight ? 30 : -70 * enemy.infoScale)
        textWidth: leansRight ? 172 : 160 + 140 * enemy.nearness
    }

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
