import QtQuick
import Vellmoor

// The icon on a card, not its colour, says what it does: both colours strike, and both guard.
Item {
    anchors.fill: parent

    SketchCard { x: 14; y: 30; glyph: "sword" }
    SketchCard { x: 100; y: 30; kind: "blue"; icon: "cards/images/swordsman/rim_knock"; glyph: "sword" }
    SketchArrow { x: 186; y: 66 }
    Icon { x: 236; y: 52; size: 64; name: "sword" }
    Title { x: 304; y: 52; width: 116; height: 64; size: 26; wrap: false; key: "tutorial_hits_attack" }
    SketchCard { x: 14; y: 170; kind: "blue"; glyph: "shield" }
    SketchCard { x: 100; y: 170; icon: "cards/images/swordsman/guarded_strike"; glyph: "shield" }
    SketchArrow { x: 186; y: 206 }
    Icon { x: 236; y: 192; size: 64; name: "shield" }
    Title { x: 304; y: 192; width: 116; height: 64; size: 26; wrap: false; key: "tutorial_hits_defense" }
}
