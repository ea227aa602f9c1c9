import QtQuick
import Vellmoor

RemoveCardPopupGraphics {
    deckViewerGraphics: scene
    hostAnimator: mage
    cardSelectedAnimator: scene.previewAnimator

    CardEventScene { id: scene; backdrop: "run/events/shrine"; backdropY: -100; wash: "#66500818"; hostSource: "run/events/dark_mage"; tone: Theme.red }
    Animator {
        id: mage

        Clip { name: "Black_Mage_Removal"; length: 1.1; Cue { at: 0.05; onReached: scene.host.Perform("attack_special") } }
        Clip { name: "Black_Mage_Idle"; length: 0 }
    }
}
