import QtQuick
import Vellmoor

DeckViewerPopupGraphics {
    deckViewerGraphics: viewer
    emptyDeckViewerLabel: empty

    DeckViewer { id: viewer; tone: Theme.blue }
    Column {
        id: empty
        y: 400
        spacing: Theme.gap
        visible: false

        Icon { x: 222; name: "cards"; size: 96; opacity: 0.5 }
        Body { x: 70; width: 400; key: "deck_viewer_empty"; color: Theme.muted }

        NumberAnimation on opacity { from: 0; to: 1; duration: 250; running: empty.visible }
    }
}
