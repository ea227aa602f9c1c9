import QtQuick
import Vellmoor

HeroSelectMainGraphics {
    component Pip: DifficultyCounterToggle {
        width: 34
        height: 34
        animator: pipAnimator

        Icon { name: "skull"; size: 34; tint: Theme.panel }
        Icon { id: lit; name: "skull"; size: 34; scale: 0 }
        Animator {
            id: pipAnimator

            Clip { name: "PointIn"; length: 0.2; Track { target: lit; property: "scale"; keys: [0, 0, 1, 1]; ease: Easing.OutBack } }
            Clip { name: "PointOut"; length: 0.12; Track { target: lit; property: "scale"; keys: [0, 1, 1, 0] } }
        }
    }

    width: 540
    height: 960
    checkUnlockDelay: 0.4
    confirmSelectedHeroButton: confirmHero
    backButton: backButton
    heroSelector: selector
    allHeroDisplayers: [nameTitle, stats, body, special, difficulty, unlockCondition, emblems, deckOpener, worldProgression]

    Backdrop { anchors.fill: parent; source: "ui/art/hub" }
    IconButton { id: backButton; x: 14; y: 14; icon: "back" }
    Banner { x: 84; y: 15; width: 372; height: 52; key: "hero_select.title" }

    HeroBodyVisualDisplayer {
        id: body
        x: 166
        y: 470
        visualHolder: holder
        figure: figure
        unknownVisual: stranger
        lockedTint: "#a01d1426"

        Picture { x: -190; y: -340; width: 380; height: 380; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.3 }
        Plate { x: -122; y: -14; width: 244; height: 44; radius: 22; tone: Theme.panel }
        Plate { x: -122; y: -24; width: 244; height: 40; radius: 20; tone: Theme.purple }
        Item {
            id: holder

            Figure { id: figure; x: -width / 2; y: -height; zoom: 0.95 }
            Title { id: stranger; x: -100; y: -280; width: 200; height: 260; size: 190; text: "?"; color: Theme.muted; visible: false }
        }
    }
    HeroNameTitleDisplayer {
        id: nameTitle
        x: 16; y: 82; width: 300; height: 88
        heroNameText: heroName
        heroTitleText: heroTitle
        // A hero still to come has no title yet; its cell and the panel beside it say that it is coming.
        unknownHeroTitle: ""

        Title { id: heroName; width: parent.width; height: 58; size: 48 }
        Caption { id: heroTitle; y: 56; width: parent.width; height: 30; size: 22; color: Theme.gold }
    }

    HeroDifficultyDisplayer {
        id: difficulty
        x: 330; y: 100; width: 192; height: 84
        toggles: [pip0, pip1, pip2, pip3]

        Plate { anchors.fill: parent }
        Caption { x: 8; y: 8; width: 176; size: 18; color: Theme.muted; key: "hero_select.difficulty" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 38
            spacing: 6

            Pip { id: pip0 }
            Pip { id: pip1 }
            Pip { id: pip2 }
            Pip { id: pip3 }
        }
    }
    HeroStats { id: stats; x: 330; y: 196 }
    HeroWorldProgressionDisplayer {
        id: worldProgression
        x: 330; y: 358; width: 192; height: 56
        label: world

        Plate { anchors.fill: parent }
        Caption { x: 12; width: 122; height: 56; size: 18; wrap: false; align: Qt.AlignLeft; color: Theme.muted; key: "hero_select.world" }
        Title { id: world; x: 138; width: 44; height: 54; color: Theme.gold }
    }
    HeroUnlockConditionDisplayer {
        id: unlockCondition
        x: 330; y: 196; width: 192; height: 218
        visible: false
        unlockConditionText: condition
        unknownHeroKey: "hero_coming_soon_unlock"

        Plate { anchors.fill: parent }
        Icon { x: 60; y: 22; size: 72; name: "ui/art/padlock" }
        Body { id: condition; x: 14; y: 102; width: 164; height: 100 }
    }
    HeroDeckOpenerDisplayer {
        id: deckOpener
        x: 330; y: 428; width: 192; height: 64
        openDeckButton: deckButton
        popupTitleKey: "hero_select.deck_title"
        popupDescriptionKey: "hero_select.deck_text"

        TextButton { id: deckButton; anchors.fill: parent; tone: Theme.purple; icon: "cards"; key: "hero_select.deck" }
    }

    HeroSpecialDisplayer {
        id: special
        x: 18; y: 506; width: 504; height: 108
        specialName: specialName
        description: specialText
        weaponIcon: weapon
        textsHolder: known
        unknownTextHolder: unknown
        badgeAnimator: badgeAnimator

        Panel { anchors.fill: parent }
        Plate {
            id: badge
            x: 18; y: 16; width: 76; height: 76; radius: 38
            tone: Theme.well
            outlineColor: Theme.trim

            Picture { id: weapon; anchors { fill: parent; margins: 10 } }
            Title { anchors.fill: parent; visible: !weapon.visible; size: 44; text: "?"; color: Theme.muted }
        }
        Item {
            id: known
            x: 106

            Title { id: specialName; y: 12; width: 380; height: 32; size: 24; align: Qt.AlignLeft; color: Theme.gold }
            Body { id: specialText; y: 44; width: 380; height: 50; size: 18; align: Qt.AlignLeft }
        }
        Body { id: unknown; x: 106; y: 14; width: 380; height: 80; align: Qt.AlignLeft; color: Theme.muted; key: "hero_select.special_unknown" }
        Animator {
            id: badgeAnimator

            Clip { name: "BadgeSwitch"; length: 0.3; Track { target: badge; property: "scaleX"; keys: [0, 0, 1, 1]; ease: Easing.OutBack } }
        }
    }
    HeroEmblemsDisplayer {
        id: emblems
        x: 18; y: 622; width: 504; height: 78
        equipmentEmblemGraphics: emblemRow

        Plate { anchors.fill: parent; tone: Theme.plum }
        Caption { x: 10; width: 96; height: 78; size: 18; wrap: false; color: Theme.muted; key: "hero_select.emblems" }
        // A row of places that nothing fills yet would look broken: it says how to fill them instead.
        HeroEmblemRow { id: emblemRow; x: 109 + (parent.width - 109 - width) / 2; anchors.verticalCenter: parent.verticalCenter; medalSize: 40; stagger: 12; visible: emblemCount > 0 }
        Body { x: 112; y: 6; width: 380; height: 66; align: Qt.AlignLeft; size: 18; visible: !emblemRow.visible; key: "hero_select.emblems_empty" }
    }

    Plate { x: -20; y: 710; width: 580; height: 290; outlineColor: Theme.trim; outline: 2 }
    HeroSelector {
        id: selector
        y: 728
        cellsHolder: cells
        heroSelectionCellTemplate: Component { HeroCell {} }

        Row { id: cells; x: 270 - width / 2; spacing: 28 }
    }
    TextButton { id: confirmHero; x: 135; y: 880; width: 270; height: 70; key: "hero_select.confirm" }
}
