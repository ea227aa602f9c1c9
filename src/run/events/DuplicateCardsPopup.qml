import QtQuick
import Vellmoor

DuplicateCardPopupGraphics {
    deckViewerGraphics: scene
    hostAnimator: fairy
    cardSelectedAnimator: scene.previewAnimator

    CardEventScene { id: scene; backdrop: "run/events/shrine"; backdropY: -100; hostSource: "run/events/fairy"; tone: Theme.purple }
    Animator {
        id: fairy

        Clip { name: "Fairy_Duplication"; length: 1.1; Cue { at: 0.05; onReached: scene.host.Perform("cheer") } }
        Clip { name: "Fairy_Idle"; length: 0 }
    }
}
