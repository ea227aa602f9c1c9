import QtQuick
import Vellmoor

UpgradeCardsPopupGraphics {
    deckViewerGraphics: scene
    cardSelectedAnimator: scene.previewAnimator

    CardEventScene { id: scene; backdrop: "run/events/camp"; backdropY: -130; hostSource: "run/events/imp"; tone: Theme.green; previews: 2 }
}
