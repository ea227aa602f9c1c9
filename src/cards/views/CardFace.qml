import QtQuick
import Vellmoor

// Laid out at 160 x 224, and scaled to its parent's width.
CardFaceGraphics {
    id: face

    // Sharp also at the size of a held card.
    readonly property real sharpness: Math.max(1.3, scale)

    component Piece: Picture { oversampling: face.sharpness }
    component Name: Title { x: 2; y: 90; width: 156; height: 34; size: 16; outline: 2.4 }

    width: 160
    height: 224
    transformOrigin: Item.TopLeft
    scale: parent.width / width
    cardImage: art
    typeHolder: medal
    typeIcon: symbol
    typeBackground: background
    titleHolder: ribbon
    cardRarityImage: rarity
    manaHolder: mana
    goldenBorder: [gold]
    title: title
    upgradedText: upgradedTitle
    description: description
    costText: cost
    glow: glow

    Picture { id: glow; x: -24; y: -24; source: "card-config/card_glow"; visible: false }
    Piece { id: background; width: 160; height: 230 }
    Piece { id: art; x: 41; y: 12; width: 78; height: 78 }
    Piece { id: gold; source: "card-config/golden_border"; visible: false }
    Piece { id: ribbon; x: -6; y: 89; width: 172; height: 36 }
    Piece { id: medal; x: -4; y: -5; width: 40; height: 40 }
    Piece { id: symbol; x: 4; y: 3; width: 24; height: 24 }
    Piece { id: rarity; x: 67; y: 206; width: 26; height: 26 }
    Piece {
        id: mana
        x: 121
        y: -7
        width: 44
        height: 50
        visible: false

        Caption { id: cost; anchors.fill: parent; size: 24; wrap: false }
    }
    Name { id: title }
    Name { id: upgradedTitle; color: "#ffe07a"; visible: false }
    // Within the parchment's frame, clear of the ribbon's shadow and the rarity gem: a short text fills it in large
    // letters, a long one shrinks, never below the size that the card faces' check holds every card to. The lines
    // stand a little closer than in running text, so that four of them keep that size.
    Body {
        id: description
        x: 14
        y: 129
        width: 132
        height: 78
        size: 28
        lineHeight: 1.1
        parchment: true
    }
}
