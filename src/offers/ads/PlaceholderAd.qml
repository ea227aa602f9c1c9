import QtQuick
import Vellmoor

PlaceholderAdGraphics {
    width: 540
    height: 960
    z: 1100
    hint: hint
    progress: progress
    skipButton: skipAd
    adButton: poster

    Button { anchors.fill: parent; interactable: false }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.well }
            GradientStop { position: 1; color: Theme.ink }
        }
    }
    Picture {
        x: -60; y: 70; width: 660; height: 660
        source: "ui/art/rays"
        opacity: 0.14
        RotationAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
    }
    Button {
        id: poster
        x: 50; y: 220; width: 440; height: 400
        sound: ""

        Panel { anchors.fill: parent }
        Banner { anchors.horizontalCenter: parent.horizontalCenter; y: -24; width: 380; tone: Theme.blue; key: "ads.placeholder_title" }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 46; width: 240; height: 240; source: "ui/art/glow"; tint: Theme.blue; opacity: 0.5 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 91; size: 150; name: "ad" }
        Body { x: 30; y: 270; width: 380; height: 100; size: 22; key: "ads.placeholder_text" }
    }
    ProgressBar { id: progress; x: 90; y: 670; width: 360; height: 26; tone: Theme.green }
    Body { id: hint; x: 50; y: 710; width: 440; height: 56; color: Theme.muted }
    CloseButton { id: skipAd; x: 470; y: 18 }
}
