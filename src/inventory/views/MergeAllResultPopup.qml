import QtQuick
import Vellmoor

MergeResultAllPopupGraphics {
    id: popup

    component Twinkle: Picture {
        id: twinkle

        property int period: 1300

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
    closeButton: tapAnywhere
    animator: celebration
    outAnimator: celebration
    tapToContinueLabel: hint

    Button {
        id: tapAnywhere
        objectName: "mergeAllResultClose"
        anchors.fill: parent
        sound: ""

        Rectangle { anchors.fill: parent; color: "#f0150d20" }
    }
    Item {
        id: scene
        anchors.fill: parent
        opacity: 0

        Item {
            id: halo
            x: 270
            y: 420
            scale: 0

            Picture {
                anchors.centerIn: parent
                width: 600
                height: 600
                source: "ui/art/rays"
                tint: Theme.gold
                opacity: 0.55
                RotationAnimation on rotation { from: 0; to: 360; duration: 18000; loops: Animation.Infinite }
            }
            Picture { anchors.centerIn: parent; width: 420; height: 420; source: "ui/art/glow"; tint: Theme.gold }
            Icon { anchors.centerIn: parent; name: "anvil"; size: 190 }
            Twinkle { x: -170; y: -120 }
            Twinkle { x: 130; y: -90; period: 1000; width: 44 }
            Twinkle { x: -150; y: 70; period: 1700; width: 26 }
            Twinkle { x: 140; y: 90; period: 900; width: 22 }
        }
        Banner {
            id: title
            objectName: "mergeAllResultTitle"
            x: 50
            y: 170
            width: 440
            height: 72
            tone: Theme.purple
            key: "merge_all_result_title"
            opacity: 0
        }
        Body {
            id: words
            x: 60
            y: 640
            width: 420
            height: 90
            key: "merge_all_result_text"
            opacity: 0
        }
    }
    Caption {
        id: hint
        objectName: "mergeAllResultContinue"
        x: 70
        y: 790
        width: 400
        height: 66
        size: 26
        title: true
        key: "ui.continue"

        // A tap anywhere goes on; the face says so in the look of the screen's main action.
        Plate { z: -1; anchors.centerIn: parent; width: 240; height: 66; radius: 18; tone: Theme.gold }

        SequentialAnimation on scale {
            running: hint.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.06; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.06; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    Animator {
        id: celebration
        realTime: true
        initial: "setup"

        Clip {
            name: "setup"
            length: 0
            Track { target: scene; property: "opacity"; keys: [0, 0] }
            Track { target: tapAnywhere; property: "opacity"; keys: [0, 0] }
        }
        Clip {
            name: "mergeall"
            length: 1.1
            Track { target: tapAnywhere; property: "opacity"; keys: [0, 0, 0.2, 1] }
            Track { target: scene; property: "opacity"; keys: [0, 0, 0.15, 1] }
            Track { target: halo; property: "scale"; keys: [0, 0, 0.5, 1.15, 0.7, 1]; ease: Easing.OutBack }
            Track { target: title; property: "opacity"; keys: [0, 0, 0.55, 0, 0.8, 1] }
            Track { target: title; property: "y"; keys: [0, 130, 0.55, 130, 0.8, 170]; ease: Easing.OutBack }
            Track { target: words; property: "opacity"; keys: [0, 0, 0.75, 0, 1, 1] }
        }
        Clip {
            name: "out"
            length: 0.2
            Track { target: scene; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: tapAnywhere; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: hint; property: "opacity"; keys: [0, 1, 1, 0] }
        }
    }
}
