import QtQuick
import Vellmoor

// The beaten hero by a gravestone, to stand behind a panel that begins at y 300.
Item {
    Picture { x: 70; y: -10; width: 400; height: 400; source: "ui/art/glow"; tint: Theme.curse; opacity: 0.6 }
    Picture { x: 330; y: 130; width: 153; height: 170; source: "ui/art/tombstone"; rotation: 6 }
    HeroPose { x: 110; y: -10; width: 250; pose: HeroPoseGraphics.Defeated }
}
