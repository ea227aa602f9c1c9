import QtQuick
import Vellmoor

// A card in a sunburst. Further children lie over the card.
EventCardInfoGraphics {
    id: popup

    property alias titleKey: banner.key
    property alias tone: banner.tone
    readonly property alias card: shown

    inAnimator: fade
    outAnimator: fade
    closeButton: dismiss
    outsideCloseButton: outside
    cards: [shown]
    details: explanation

    EventFade { id: fade }
    Button { id: outside; anchors.fill: parent; Rectangle { anchors.fill: parent; color: "#fa120c19" } }
    Picture {
        x: -50
        y: 90
        width: 640
        height: 640
        source: "ui/art/rays"
        tint: popup.tone
        opacity: 0.6

        RotationAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
    }
    Banner { id: banner; x: 50; y: 104; width: 440; height: 68 }
    CardView { id: shown; x: 140; y: 228; width: 260 }
    Body { id: explanation; x: 50; y: 630; width: 440; height: 170; size: 22 }
    TextButton { id: dismiss; x: 130; y: 826; width: 280; height: 78; key: "ui.continue" }
}
