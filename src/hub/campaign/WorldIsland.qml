import QtQuick
import Vellmoor

WorldPreviewGraphics {
    width: 540
    height: 620
    image: picture
    numberLabel: worldNumber
    worldTitle: worldTitle
    progressData: progressData
    progressBar: recordBar
    highscoreLabel: highscoreLabel
    completedLabel: completedLabel
    lockedOverlay: lockedOverlay
    worldAnimator: worldAnimator
    lockAnimator: lockAnimator
    featureUnlockAudioPlayer: fanfare

    Picture { id: rays; x: 10; y: 60; width: 520; height: 520; source: "ui/art/rays"; opacity: 0 }

    Item {
        id: island
        x: 55
        y: 112
        width: 430
        height: 430

        Picture { id: picture; anchors.fill: parent; oversampling: 1.15 }
        Picture { id: shade; anchors.fill: parent; source: picture.source; greyed: true; tint: "#6f6194" }
    }

    Caption { id: worldNumber; x: 150; y: 14; width: 240; height: 32; size: 24; color: Theme.gold }
    Title {
        id: worldTitle
        x: 70
        y: 42
        width: 400
        height: 68
        size: Theme.hugeSize
        wrap: false
        opacity: visible ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    Item {
        id: progressData
        x: 130
        y: 546
        width: 280
        height: 60
        opacity: worldTitle.opacity

        Caption { width: parent.width; height: 24; key: "hub.best_run"; size: 18 }
        ProgressBar {
            id: recordBar
            y: 26
            width: parent.width
            height: 32
            tone: completedLabel.visible ? Theme.green : Theme.gold

            Caption { id: highscoreLabel; anchors.fill: parent; size: 19 }
            Caption { id: completedLabel; anchors.fill: parent; size: 19; key: "hub.world_completed" }
            Icon { x: -18; y: -7; size: 46; name: "swords" }
            Icon { x: parent.width - 28; y: -8; size: 46; name: completedLabel.visible ? "crown" : "skull" }
        }
    }

    Item {
        id: lockedOverlay
        anchors.fill: parent

        Item {
            id: lockTexts
            anchors.fill: parent

            Title { x: 70; y: 42; width: 400; height: 68; size: 46; key: "hub.world_locked"; color: Theme.muted }
            Pill {
                x: 80
                y: 556
                width: 380
                height: 60

                Body { anchors { fill: parent; margins: 6; leftMargin: 22; rightMargin: 22 } key: "hub.unlock_hint"; size: 18 }
            }
        }
        Picture { id: padlock; x: 205; y: 250; width: 130; height: 130; source: "ui/art/padlock"; oversampling: 1.4 }
    }

    FeatureUnlockAudioPlayer { id: fanfare; playOnAwake: false }

    Animator {
        id: worldAnimator

        Clip {
            name: "world_idle"
            length: 4.5
            loop: true
            Track { target: island; property: "offsetY"; keys: [0, 0, 0.5, -10, 1, 0]; ease: Easing.InOutSine }
            Track { target: island; property: "scale"; keys: [0, 1, 1, 1] }
            Track { target: shade; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: rays; property: "opacity"; keys: [0, 0, 1, 0] }
        }
        Clip {
            name: "world_idleblocked"
            length: 6
            loop: true
            Track { target: island; property: "offsetY"; keys: [0, 0, 0.5, -4, 1, 0]; ease: Easing.InOutSine }
            Track { target: shade; property: "opacity"; keys: [0, 1, 1, 1] }
        }
        Clip {
            name: "world_unblocked"
            length: 1
            Track { target: shade; property: "opacity"; keys: [0, 1, 0.4, 0, 1, 0] }
            Track { target: island; property: "scale"; keys: [0, 1, 0.3, 1.1, 1, 1]; ease: Easing.InOutSine }
            Track { target: rays; property: "opacity"; keys: [0, 0, 0.25, 1, 0.7, 1, 1, 0] }
            Track { target: rays; property: "rotation"; keys: [0, 0, 1, 40] }
        }
        Clip {
            name: "world_startrun"
            length: 0.55
            Track { target: island; property: "scale"; keys: [0, 1, 0.3, 0.94, 1, 1.15]; ease: Easing.InOutSine }
            Track { target: rays; property: "opacity"; keys: [0, 0, 1, 0.8] }
            Track { target: rays; property: "rotation"; keys: [0, 0, 1, 20] }
        }
    }
    Animator {
        id: lockAnimator

        Clip {
            name: "unlock"
            length: 0.9
            Track { target: padlock; property: "rotation"; keys: [0, 0, 0.1, -12, 0.25, 12, 0.4, -16, 0.55, 16, 0.65, 0] }
            Track { target: padlock; property: "scale"; keys: [0, 1, 0.65, 1.1, 1, 1.7] }
            Track { target: padlock; property: "opacity"; keys: [0, 1, 0.7, 1, 1, 0] }
            Track { target: lockTexts; property: "opacity"; keys: [0, 1, 0.5, 0, 1, 0] }
        }
    }
}
