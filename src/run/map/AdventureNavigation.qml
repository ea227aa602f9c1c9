import QtQuick
import Vellmoor

AdventureNavigationGraphics {
    readonly property Button deckButton: deck.opener

    leftPath: leftPath
    forwardPath: forwardPath
    rightPath: rightPath
    overlay: map
    deckGraphics: deck
    pauseButton: mapPause
    navigationAnimator: animator
    progressionStatus: progress
    centerProgressionPosition: abovePair
    leftProgressionPosition: aboveSingle

    Item {
        id: map
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#c0120c19" }
                GradientStop { position: 0.3; color: "#20120c19" }
                GradientStop { position: 0.8; color: "#20120c19" }
                GradientStop { position: 1; color: "#b0120c19" }
            }
        }
        IconButton { id: mapPause; x: 14; y: 14; icon: "pause" }
        Title { x: 80; y: 14; width: 380; height: 52; size: 34; key: "navigation_title" }
        CardPile { id: deck; x: 470; y: 14; width: 52; height: 52 }
        Item { id: abovePair; x: 270; y: 136 }
        Item { id: aboveSingle; x: 270; y: 166 }
        RunProgress { id: progress }
        Picture { id: post; x: 152; y: 208; width: 236; height: 668; source: "run/events/signpost" }
        PathSign { id: leftPath; x: 6; y: 244; way: -1 }
        PathSign { id: rightPath; x: 114; y: 492; way: 1 }
        PathSign { id: forwardPath; x: 60; y: 320 }
        IconAmount { id: savegame; x: 270 - width / 2; y: 906; icon: "check"; size: 26; label.key: "navigation_saved" }
    }
    Animator {
        id: animator

        Clip {
            name: "Navigation_In"
            length: 3.5
            inSeconds: true
            Track { target: map; property: "opacity"; keys: [0, 0, 0.25, 1] }
            Track { target: post; property: "offsetY"; keys: [0, -40, 0.3, 0]; ease: Easing.OutBounce }
            Track { target: savegame; property: "opacity"; keys: [0.3, 0, 0.6, 1, 3, 1, 3.5, 0] }
        }
        Clip {
            name: "Navigation_Out"
            length: 0
            Track { target: map; property: "opacity"; keys: [0, 0] }
        }
    }
}
