import QtQuick
import Vellmoor

PopupChestGraphics {
    id: popup

    component Emblem: ChestEmblemDisplay {
        width: 124
        height: 112
        emblemIcon: symbol
        emblemIconLock: lock
        emblemName: name

        Plate { x: 29; width: 66; height: 66; radius: 33; tone: lock.visible ? Theme.well : Theme.plum; outlineColor: lock.visible ? Theme.panel : Theme.gold }
        Picture { id: symbol; x: 38; y: 9; width: 48; height: 48; tint: Theme.curse }
        Picture { id: lock; x: 74; y: 38; width: 28; height: 32; source: "ui/art/padlock" }
        Caption { id: name; y: 70; width: 124; height: 42; size: 17; color: lock.visible ? Theme.muted : Theme.cream }
    }
    component Twinkle: Picture {
        id: twinkle

        property int period: 1400

        width: 34
        height: width
        source: "ui/art/sparkle"

        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { from: 0.2; to: 1; duration: twinkle.period / 2; easing.type: Easing.OutSine }
            NumberAnimation { from: 1; to: 0.2; duration: twinkle.period / 2; easing.type: Easing.InSine }
        }
    }

    width: 540
    height: 960
    itemFrame: item
    chestName: chestName
    rewardName: rewardName
    rewardOwner: rewardOwner
    rarityText: rarity.label
    chestAnimator: chestAnimator
    equipmentAnimator: equipmentAnimator
    closedChestImage: closed
    openChestImage: open
    chestEmblemGraphics: [emblem0, emblem1, emblem2, emblem3]

    Item {
        id: scene
        anchors.fill: parent
        opacity: 0

        Rectangle { anchors.fill: parent; color: "#f8150d20" }
        Item {
            id: invitation

            Title { id: chestName; x: 30; y: 190; width: 480; height: 64; size: 46; color: popup.mainColor; key: "chest_common_name" }
            Caption { x: 70; y: 760; width: 400; size: 26; key: "chest.tap_to_open" }
        }
        Item {
            id: halo
            x: 270
            y: 215
            opacity: 0

            Picture {
                anchors.centerIn: parent
                width: 560
                height: 560
                source: "ui/art/rays"
                tint: Qt.lighter(popup.rarityColor, 1.3)
                opacity: 0.6
                RotationAnimation on rotation { from: 0; to: 360; duration: 18000; loops: Animation.Infinite }
            }
            Picture { anchors.centerIn: parent; width: 440; height: 440; source: "ui/art/glow"; tint: popup.rarityColor }
            Twinkle { x: -150; y: -100 }
            Twinkle { x: 116; y: -60; period: 1100; width: 44 }
            Twinkle { x: -136; y: 50; period: 1700; width: 26 }
            Twinkle { x: 122; y: 66; period: 900; width: 22 }
        }
        Item {
            id: chest
            x: 270
            y: 500

            Picture { id: aura; anchors.centerIn: parent; width: 400; height: 400; source: "ui/art/glow"; tint: popup.mainColor; opacity: 0.5 }
            Picture { id: shadow; x: -125; y: 62; width: 250; height: 60; stretch: true; source: "ui/art/glow"; tint: "black" }
            Item {
                id: box
                x: -110
                y: -100
                width: 220
                height: 200
                transformOrigin: Item.Bottom

                Picture { id: closed; anchors.fill: parent; oversampling: 1.6; source: "ui/art/chest_wooden_closed" }
                Picture { id: open; anchors.fill: parent; oversampling: 1.6; source: "ui/art/chest_wooden_open"; opacity: 0 }
            }
            Twinkle { x: -128; y: -66; width: 24 }
            Twinkle { x: 100; y: -40; period: 1000; width: 30 }
            Picture { id: flash; anchors.centerIn: parent; width: 256; height: 256; source: "ui/art/glow"; opacity: 0 }
            Particles { id: sparks; kind: "sparks"; color: popup.mainColor }
        }
        Item {
            id: details
            opacity: 0

            Banner { id: rarity; x: 105; y: 338; width: 330; height: 48; tone: popup.rarityColor }
            Title { id: rewardName; x: 20; y: 400; width: 500; height: 50; size: 36; wrap: false }
            Caption { id: rewardOwner; x: 70; y: 450; width: 400; height: 30; size: 20; color: Theme.muted }
            Row {
                x: 270 - width / 2
                y: 504
                spacing: 6

                Emblem { id: emblem0 }
                Emblem { id: emblem1 }
                Emblem { id: emblem2 }
                Emblem { id: emblem3 }
            }
            Caption { x: 70; y: 892; width: 400; size: 24; key: "chest.tap_to_keep" }
        }
        Icon { id: bag; x: 412; y: 752; size: 96; name: "ui/rewards/bag"; scale: 0 }
        Item {
            id: prize
            x: 270
            y: 215
            scale: 0

            ItemFrame { id: item; anchors.centerIn: parent; size: 184 }
            Particles { id: confetti; kind: "confetti" }
        }
    }

    Animator {
        id: chestAnimator
        realTime: true

        Clip {
            name: "chest_in"; length: 0.7; next: "chest_waiting"
            Track { target: scene; property: "opacity"; keys: [0, 0, 0.25, 1] }
            Track { target: invitation; property: "opacity"; keys: [0.5, 0, 1, 1] }
            Track { target: chest; property: "scale"; keys: [0, 1.45] }
            Track { target: box; property: "offsetY"; keys: [0, -460, 0.5, 0]; ease: Easing.InQuad }
            Track { targets: [aura, shadow]; property: "scale"; keys: [0.2, 0, 0.6, 1] }
            Track { target: box; property: "scaleY"; keys: [0.45, 1.1, 0.6, 0.78, 0.8, 1.06, 1, 1] }
            Track { target: box; property: "scaleX"; keys: [0.45, 0.92, 0.6, 1.18, 0.8, 0.97, 1, 1] }
        }
        Clip {
            name: "chest_waiting"; length: 1.6; loop: true
            Track { target: box; property: "rotation"; keys: [0.5, 0, 0.58, -5, 0.68, 5, 0.78, -3, 0.86, 2, 0.94, 0] }
            Track { target: box; property: "offsetY"; keys: [0.5, 0, 0.66, -10, 0.82, 0] }
            Track { target: aura; property: "scale"; keys: [0, 1, 0.66, 1.16, 1, 1] }
        }
        Clip {
            name: "chest_opening"; length: 1
            Track { target: scene; property: "opacity"; keys: [0, 1] }
            Track { target: invitation; property: "opacity"; keys: [0, 0] }
            Track { targets: [aura, shadow]; property: "scale"; keys: [0, 1] }
            Track { target: box; property: "offsetY"; keys: [0.28, 0, 0.4, -22, 0.56, 0] }
            Track { target: box; property: "rotation"; keys: [0, 0, 0.05, -6, 0.11, 6, 0.17, -7, 0.23, 7, 0.3, 0] }
            Track { target: box; property: "scaleY"; keys: [0, 1, 0.26, 0.76, 0.36, 1.2, 0.56, 1] }
            Track { target: box; property: "scaleX"; keys: [0, 1, 0.26, 1.16, 0.36, 0.9, 0.56, 1] }
            Track { target: closed; property: "opacity"; keys: [0.3, 1, 0.31, 0] }
            Track { target: open; property: "opacity"; keys: [0.29, 0, 0.3, 1] }
            Track { target: flash; property: "opacity"; keys: [0.24, 0, 0.33, 1, 0.7, 0] }
            Track { target: flash; property: "scale"; keys: [0.24, 0.4, 0.7, 4]; ease: Easing.OutQuad }
            Track { target: chest; property: "y"; keys: [0.45, 500, 0.95, 752] }
            Track { target: chest; property: "scale"; keys: [0.45, 1.45, 0.95, 1.05] }
            Cue { at: 0.3; onReached: sparks.Burst() }
        }
        Clip {
            name: "chest_out"; length: 0.25
            Track { target: chest; property: "scale"; keys: [0, 1.05, 1, 0]; ease: Easing.InBack }
            Track { target: scene; property: "opacity"; keys: [0.3, 1, 1, 0] }
        }
    }
    Animator {
        id: equipmentAnimator
        realTime: true

        Clip {
            name: "equipment_out_from_chest"; length: 0.8; next: "equipment_shown_cycle"
            Track { target: prize; property: "y"; keys: [0, 470, 0.7, 215]; ease: Easing.OutBack }
            Track { target: prize; property: "scale"; keys: [0, 0.15, 0.55, 1.15, 0.8, 1] }
            Track { target: prize; property: "rotation"; keys: [0, -30, 0.55, 6, 0.8, 0] }
            Track { target: halo; property: "opacity"; keys: [0.25, 0, 0.6, 1] }
            Track { target: halo; property: "scale"; keys: [0.25, 0.3, 0.8, 1]; ease: Easing.OutBack }
            Track { target: details; property: "opacity"; keys: [0.6, 0, 1, 1] }
            Track { target: details; property: "offsetY"; keys: [0.6, 18, 1, 0] }
            Cue { at: 0.5; onReached: confetti.Burst() }
        }
        Clip {
            name: "equipment_shown_cycle"; length: 2.4; loop: true
            Track { target: prize; property: "y"; keys: [0, 215, 0.5, 205, 1, 215] }
        }
        Clip {
            name: "equipment_store_in_bag"; length: 0.65
            Track { targets: [halo, details]; property: "opacity"; keys: [0, 1, 0.3, 0] }
            Track { target: prize; property: "x"; keys: [0.05, 270, 0.7, 460] }
            Track { target: prize; property: "y"; keys: [0, 212, 0.7, 790]; ease: Easing.InBack }
            Track { target: prize; property: "scale"; keys: [0.1, 1, 0.66, 0.25, 0.72, 0] }
            Track { target: prize; property: "rotation"; keys: [0, 0, 0.7, 40] }
            Track { target: bag; property: "scale"; keys: [0, 0, 0.25, 1, 0.68, 1, 0.8, 1.3, 1, 1] }
        }
    }
}
