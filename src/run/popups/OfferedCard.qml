import QtQuick
import Vellmoor

OfferedCardGraphics {
    id: place

    property real delay: 0
    // The centres of the pack that it comes out of and of the pile that it may go to, in its parent.
    property point pack
    property point pile

    width: 160
    height: 300
    visible: false
    card: card
    takeButton: take
    animator: animator

    TextButton { id: take; x: 10; y: 242; width: 140; height: 58; key: "choose_card_take"; tone: Theme.green }
    PreviewCard { id: card }
    Animator {
        id: animator
        realTime: true

        Clip {
            name: "deal"
            length: place.delay + 0.4
            inSeconds: true
            Track { target: card; property: "opacity"; keys: [place.delay, 0, place.delay + 0.08, 1] }
            Track { target: card; property: "scale"; keys: [place.delay, 0.3, place.delay + 0.4, 1]; ease: Easing.OutBack }
            Track { target: card; property: "offsetX"; keys: [place.delay, place.pack.x - place.x - 80, place.delay + 0.35, 0]; ease: Easing.OutCubic }
            Track { target: card; property: "offsetY"; keys: [place.delay, place.pack.y - place.y - 112, place.delay + 0.35, 0]; ease: Easing.OutCubic }
            Track { target: take; property: "opacity"; keys: [place.delay + 0.25, 0, place.delay + 0.4, 1] }
        }
        Clip {
            name: "taken"
            length: 0.7
            Track { target: card; property: "opacity"; keys: [0.9, 1, 1, 0] }
            Track { target: card; property: "scale"; keys: [0, 1, 0.3, 1.4, 0.55, 1.4, 1, 0.2] }
            Track { target: card; property: "rotation"; keys: [0.55, 0, 1, -25] }
            Track { target: card; property: "offsetX"; keys: [0, 0, 0.3, 190 - place.x, 0.55, 190 - place.x, 1, place.pile.x - place.x - 80] }
            Track { target: card; property: "offsetY"; keys: [0.55, 0, 1, place.pile.y - place.y - 112] }
            Track { target: take; property: "opacity"; keys: [0, 1, 0.2, 0] }
        }
        Clip {
            name: "left"
            length: 0.3
            Track { targets: [card, take]; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: card; property: "scale"; keys: [0, 1, 1, 0.8] }
        }
    }
}
