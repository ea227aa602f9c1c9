import QtQuick
import Vellmoor

PreBossPopupGraphics {
    width: 540
    height: 960
    inAnimator: animator
    inAnimationStateName: "vsboss"
    outAnimator: animator
    lair: lair
    bossImage: boss
    heroImage: hero
    heroNameText: heroName.label
    bossNameText: bossName.label

    PointerArea { anchors.fill: parent }
    Item {
        id: scene
        anchors.fill: parent

        Backdrop { id: lair; anchors.fill: parent }
        Figure { id: boss; x: 130; y: 200; width: 400; height: 450; fit: true }
        Rectangle {
            y: 620
            width: 540
            height: 340
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.ink }
            }
        }
        Picture { id: hero; x: -10; y: 540; width: 300; height: 380 }
        Banner { id: bossName; x: 30; y: 92; width: 480; height: 76; rotation: -3 }
        Banner { id: heroName; x: 220; y: 830; width: 290; height: 68; rotation: -3; tone: Theme.blue }
        Item {
            id: versus
            x: 370
            y: 730

            Sunburst { size: 280; tint: Theme.red }
            Title { anchors.centerIn: parent; key: "pre_boss_versus"; size: 96; outline: 8; color: Theme.gold; rotation: -8 }
            Particles { id: sparks; kind: "sparks" }
        }
        Rectangle { id: flash; anchors.fill: parent; color: Theme.cream; opacity: 0 }
    }
    Animator {
        id: animator
        realTime: true

        Clip { name: "in-setup"; length: 0; Track { target: scene; property: "opacity"; keys: [0, 0] } }
        Clip {
            name: "vsboss"
            length: 3
            inSeconds: true
            Track { target: scene; property: "opacity"; keys: [0, 0, 0.2, 1] }
            Track { targets: [hero, heroName]; property: "offsetX"; keys: [0.15, -560, 0.5, -14, 3, 8]; ease: Easing.OutCubic }
            Track { targets: [boss, bossName]; property: "offsetX"; keys: [0.5, 560, 0.9, 8, 3, -8]; ease: Easing.OutCubic }
            Track { target: versus; property: "opacity"; keys: [1, 0, 1.1, 1] }
            Track { target: versus; property: "scale"; keys: [1, 3, 1.2, 0.9, 1.35, 1]; ease: Easing.InQuad }
            Track { target: flash; property: "opacity"; keys: [1.18, 0, 1.2, 0.6, 1.5, 0] }
            Track { target: scene; property: "scale"; keys: [1.2, 1, 1.26, 1.04, 1.5, 1] }
            Cue { at: 1.2; name: "clash"; onReached: sparks.Burst() }
        }
        Clip { name: "out"; length: 0.25; Track { target: scene; property: "opacity"; keys: [0, 1, 1, 0] } }
    }
}
