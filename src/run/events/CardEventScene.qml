import QtQuick
import Vellmoor

// A character in a scene, above a table of cards.
DeckViewerGraphics {
    id: scene

    property alias backdrop: scenery.source
    property alias backdropY: scenery.y
    property color wash: "transparent"
    property alias tone: banner.tone
    property alias hostSource: character.source
    // How many cards are previewed beside the character: 0, 1 or 2.
    property int previews: 1
    // Room for the wallets.
    property real headroom: 0
    property bool actionHint: true
    property real actionX: 150
    readonly property real tableTop: previews > 0 ? 432 : 378
    readonly property alias host: character
    readonly property alias previewAnimator: charm

    width: 540
    height: 960
    cardTemplate: Component { ListCard {} }
    cardsContainer: grid
    leftSelectionSlot: left
    rightSelectionSlot: right
    actionButton: action
    closeButton: leave
    titleLabel: banner.label
    descriptionLabel: speech.label
    animator: fade

    EventFade { id: fade }
    PointerArea { anchors.fill: parent }
    Backdrop { id: scenery; width: 540; height: 960 }
    Rectangle { width: 540; height: scene.tableTop; color: scene.wash; visible: color.a > 0 }
    Figure {
        id: character
        x: (scene.previews > 1 ? 96 : 122) - width / 2
        y: scene.tableTop - 16 - height
        zoom: scene.previews === 1 ? 1 : 0.85
    }
    Banner { id: banner; x: 86; y: 14 + scene.headroom; width: 368; height: 56 }
    CloseButton { id: leave; x: 526 - width; y: 16 + scene.headroom }
    Bubble { id: above; x: 24; y: 84; width: 492; height: 74; tailX: 96; visible: scene.previews > 0 }
    HostSpeech {
        id: speech
        x: 252
        y: 176
        width: 268
        height: 116
        visible: scene.previews === 0
        label.parent: scene.previews > 0 ? above : speech
    }
    Item {
        id: slots
        x: scene.previews > 1 ? 200 : 300
        y: scene.previews > 1 ? 196 : 176
        width: scene.previews > 1 ? 328 : left.width
        height: left.height
        visible: scene.previews > 0

        Picture { id: aura; anchors { fill: parent; margins: -90 } source: "ui/art/glow"; tint: scene.tone; stretch: true; opacity: 0 }
        PreviewCard { id: left; width: scene.previews > 1 ? 150 : 170; hintKey: "deck_viewer_pick" }
        PreviewCard { id: right; x: 178; width: 150; visible: scene.previews > 1; hintKey: "event_upgrade_preview" }
        Icon { x: 144; y: 60; name: "arrow_right"; visible: right.visible }
        Particles { id: sparks; anchors.fill: parent; kind: "sparks" }
    }
    Rectangle {
        y: scene.tableTop
        width: 540
        height: 960 - y
        gradient: Gradient {
            GradientStop { position: 0; color: "#3f2d5c" }
            GradientStop { position: 1; color: "#241a35" }
        }

        Rectangle { width: 540; height: 4; color: Theme.ink }
        Rectangle { y: 5; width: 540; height: 2; color: Theme.trim }
        Well {
            anchors { fill: parent; margins: 14; topMargin: 16; bottomMargin: 84 }

            ScrollArea {
                anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
                content: grid

                Grid { id: grid; x: 14; columns: 3; columnSpacing: 20; rowSpacing: 28; topPadding: 10; bottomPadding: 24 }
            }
        }
    }
    Body { x: 70; y: 888; width: 400; height: 56; key: "event_pick_hint"; color: Theme.muted; visible: !action.visible && scene.actionHint }
    TextButton { id: action; x: scene.actionX; y: 884; width: 240 }
    Animator {
        id: charm

        Clip {
            name: "Pre_Event"
            length: 1
            Track { target: slots; property: "scale"; keys: [0, 1, 0.7, 1.12, 1, 1] }
            Track { target: slots; property: "rotation"; keys: [0.3, 0, 0.4, -3, 0.5, 3, 0.6, -3, 0.7, 3, 0.8, 0] }
            Track { target: aura; property: "opacity"; keys: [0, 0, 0.7, 1] }
            Cue { at: 0.7; onReached: sparks.Burst() }
        }
    }
}
