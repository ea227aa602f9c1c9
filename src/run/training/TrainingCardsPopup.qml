import QtQuick
import Vellmoor

PopupTrainingCardEventGraphics {
    inAnimator: fade
    cardPackGraphics: sealed
    impCharacter: imp
    defaultCardSlots: [offer0, offer1, offer2]
    selectedCardSlots: [pick0, pick1, pick2]
    impBalloon: speech.label
    chosenCardsLabel: chosen
    remainingTries: tries
    refreshCost: price.label
    startRunButton: setOut
    refreshButtonHC: refresh
    shopTimeline: stall

    EventFade { id: fade }
    PointerArea { anchors.fill: parent }
    Backdrop { y: -190; width: 540; height: 960; source: "run/events/camp" }
    Banner { x: 110; y: 78; width: 320; height: 54; key: "event_blessing_title"; tone: Theme.purple }
    Imp { id: imp; x: 116; y: 340; zoom: 0.85 }
    HostSpeech { id: speech; x: 232; y: 146; width: 290; height: 112 }
    Rectangle {
        y: 354
        width: 540
        height: 960 - y
        gradient: Gradient {
            GradientStop { position: 0; color: "#3f2d5c" }
            GradientStop { position: 1; color: "#241a35" }
        }

        Rectangle { width: 540; height: 4; color: Theme.ink }
        Rectangle { y: 5; width: 540; height: 2; color: Theme.trim }
    }
    DeckButton { x: 470; y: 288 }
    Item {
        id: shop
        anchors.fill: parent
        opacity: 0
        visible: opacity > 0

        TrainingOffer { id: offer0; x: 15; y: 378 }
        TrainingOffer { id: offer1; x: 190; y: 378 }
        TrainingOffer { id: offer2; x: 365; y: 378 }
        Plate {
            x: 15
            y: 684
            width: 510
            height: 174
            tone: Theme.plum

            Title { x: 10; y: 40; width: picks.x - 20; height: 44; size: 24; key: "event_blessing_chosen" }
            Title { id: chosen; x: 10; y: 84; width: picks.x - 20; size: 36; color: Theme.gold }
            Row {
                id: picks
                x: parent.width - width - 20
                y: 10
                spacing: 10

                TrainingPick { id: pick0 }
                TrainingPick { id: pick1 }
                TrainingPick { id: pick2 }
            }
        }
        TextButton {
            id: refresh
            x: 15
            y: 872
            width: 240
            height: 74
            tone: Theme.purple

            Icon { x: 12; y: 12; name: "refresh"; size: 42 }
            Title { x: 58; y: 4; width: 170; height: 32; size: 22; key: "event_blessing_refresh" }
            IconAmount { id: price; x: 62; y: 35; icon: "ui/art/gem"; size: 26 }
            Caption { id: tries; x: 136; y: 35; width: 94; height: 26 }
        }
        TextButton { id: setOut; x: 270; y: 872; width: 255; height: 74; key: "event_blessing_start" }
    }
    PopupTrainingCardPackGraphics {
        id: sealed
        anchors.fill: parent
        openPackButton: openPack
        buyEnergyRefillButton: refill
        skipPackButton: skipPack
        packTimeline: unwrapping
        impCharacter: imp
        balloonTextLocalize: speech.label

        Item {
            id: packStand
            anchors.fill: parent
            visible: opacity > 0

            Picture {
                x: 70
                y: 370
                width: 400
                height: 400
                source: "ui/art/rays"
                opacity: 0.5

                RotationAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite; running: packStand.visible }
            }
            Picture { id: pack; x: 165; y: 420; width: 210; height: 294; source: "ui/art/pack_special" }
            TextButton { id: openPack; x: 120; y: 774; width: 300; height: 80; visible: false }
            TextButton { id: refill; x: 120; y: 774; width: 300; height: 80; visible: false }
            TextButton { id: skipPack; x: 170; y: 872; height: 62; key: "ui.skip"; tone: Theme.purple }
        }
        Particles { id: confetti; anchors.fill: parent; kind: "confetti" }
        Animator {
            id: unwrapping
            initial: "wait"

            Clip {
                name: "wait"
                length: 2.6
                loop: true
                Track { target: pack; property: "offsetY"; keys: [0, 0, 0.5, -12, 1, 0] }
            }
            Clip {
                name: "open"
                length: 0.8
                Track { target: pack; property: "rotation"; keys: [0, 0, 0.12, -7, 0.24, 7, 0.36, -9, 0.48, 9, 0.6, 0] }
                Track { target: pack; property: "scale"; keys: [0, 1, 0.6, 0.88, 1, 1.7] }
                Track { target: packStand; property: "opacity"; keys: [0.65, 1, 1, 0] }
                Cue { at: 0.65; onReached: confetti.Burst() }
            }
            Clip { name: "skip"; length: 0.3; Track { target: packStand; property: "opacity"; keys: [0, 1, 1, 0] } }
        }
    }
    Animator {
        id: stall

        Clip { name: "in"; length: 0.9; Track { target: shop; property: "opacity"; keys: [0.7, 0, 1, 1] } }
        Clip {
            name: "out"
            length: 0.45
            Track { target: shop; property: "offsetY"; keys: [0, 0, 1, 620]; ease: Easing.InBack }
            Track { target: speech; property: "opacity"; keys: [0, 1, 0.5, 0] }
        }
    }
}
