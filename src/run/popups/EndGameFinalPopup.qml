import QtQuick
import Vellmoor

PopupEndGameFinalGraphics {
    id: popup

    property string titleKey: "end_game_title"
    property string textKey: "end_game_text"
    property color light: Theme.gold
    property color tone: Theme.red

    width: 540
    height: 960
    frame: frame
    closeButton: nextScreenButton
    outsideCloseButton: outsideButton

    MomentFrame {
        id: frame
        wash: "#f04a2a58"
        ambience: "embers"
        celebrates: true
        openingSeconds: 0.9

        Button { id: outsideButton; anchors.fill: parent; sound: "" }
        Sunburst { x: 270; y: 370; size: 800; tint: popup.light }
        PopIn { x: 10; y: 200; width: 520; height: 433; delay: 0.3; Picture { anchors.fill: parent; source: "ui/art/laurel" } }
        PopIn {
            x: 90
            y: 140
            width: 360
            height: 456
            delay: 0.1
            transformOrigin: Item.Bottom

            HeroPose { width: 360; pose: HeroPoseGraphics.Final }
        }
        PopIn {
            x: 16
            y: 568
            width: 508
            height: 84
            delay: 0.5
            fromScale: 2

            Banner { anchors.fill: parent; key: popup.titleKey; tone: popup.tone }
        }
        Body { x: 50; y: 676; width: 440; height: 104; size: 24; key: popup.textKey }
        TextButton { id: nextScreenButton; x: 130; y: 816; width: 280; height: 82; key: "ui.continue" }
    }
}
