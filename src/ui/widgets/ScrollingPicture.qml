import QtQuick
import Vellmoor

UIMaterialOffsetAnimator {
    id: view

    property string source

    image: tiles
    clip: true

    Grid {
        id: tiles
        columns: 2

        Repeater {
            model: 4
            Picture { source: view.source; width: view.width; height: view.height; stretch: true }
        }
    }
}
