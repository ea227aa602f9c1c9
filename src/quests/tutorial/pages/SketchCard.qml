import QtQuick
import Vellmoor

// A small card in the real frame, with bars in place of its text, or the one icon that its text shows.
Item {
    id: card

    // "red", "blue" or "green".
    property string kind: "red"
    property string icon: ({ red: "cards/images/swordsman/slash", blue: "cards/images/swordsman/brace", green: "potion" })[kind]
    // An icon of the card's text, such as "sword"; bars when empty.
    property string glyph: ""

    component Piece: Picture { oversampling: 1.5 }

    width: 78
    height: 109

    Piece { width: 78; height: 112; source: "card-config/frame_" + card.kind }
    Icon { x: 19; y: 7; size: 40; name: card.icon }
    Piece { x: -3; y: 46; width: 84; height: 18; source: "card-config/ribbon_" + card.kind }
    Piece { x: -3; y: -3; width: 22; height: 22; source: "card-config/medal_" + card.kind }
    Icon { x: 1; y: 1; size: 14; name: "card_" + card.kind }
    Rectangle { x: 18; y: 73; width: 42; height: 4; radius: 2; color: Theme.parchmentText; opacity: 0.45; visible: card.glyph === "" }
    Rectangle { x: 25; y: 83; width: 28; height: 4; radius: 2; color: Theme.parchmentText; opacity: 0.45; visible: card.glyph === "" }
    Icon { x: 25; y: 68; size: 28; name: card.glyph; visible: card.glyph !== "" }
}
