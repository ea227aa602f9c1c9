import QtQuick
import Vellmoor

// The castle at sunset, the logo and the hero: behind the loading screen and the main menu alike.
Item {
    Backdrop { anchors.fill: parent; source: "ui/art/title" }
    Picture { x: 40; y: 70; width: 460; height: 200; source: "ui/art/logo" }
    Figure { x: 270; y: 716; width: 0; height: 0; zoom: 0.85; source: "character/anim/swordsman/swordsman" }
}
