import QtQuick
import Vellmoor

DeckViewerGenericGraphics {
    width: 52
    height: 52
    deckHolder: pile

    CardPile { id: pile; width: 52; height: 52 }
}
