import QtQuick
import Vellmoor

DeckGraphics {
    id: pile

    property alias icon: pileButton.icon
    readonly property alias opener: pileButton

    width: 48
    height: 48
    button: pileButton
    cardsAmount: amount
    animator: animator
    overlayTemplate: Component { PileOverlay {} }
    cardTemplate: Component {
        CardVisualFeedbackGraphics {
            width: 160
            height: 224
            face: face
            animator: cardAnimator

            Item { id: body; anchors.fill: parent; CardFace { id: face } }
            CardAnimator { id: cardAnimator; body: body }
        }
    }

    IconButton { id: pileButton; size: pile.width; icon: "deck" }
    Caption { id: amount; x: pile.width - 8 - width / 2; y: pile.height - 20; size: 19; text: "0" }
    Animator {
        id: animator

        Clip {
            name: "addCard"
            length: 0.22
            Track { targets: [pileButton, amount]; property: "scale"; keys: [0, 1, 0.3, 1.22, 1, 1] }
            Track { target: pileButton; property: "rotation"; keys: [0, 0] }
        }
        Clip {
            name: "drawCard"
            length: 0.2
            Track { targets: [pileButton, amount]; property: "scale"; keys: [0, 1, 0.3, 0.85, 1, 1] }
            Track { target: pileButton; property: "rotation"; keys: [0, 0] }
        }
        Clip {
            name: "shuffle"
            length: 0.4
            Track { targets: [pileButton, amount]; property: "scale"; keys: [0, 1, 0.3, 1.2, 1, 1] }
            Track { target: pileButton; property: "rotation"; keys: [0, 0, 0.2, -20, 0.45, 18, 0.7, -12, 1, 0] }
        }
    }
}
