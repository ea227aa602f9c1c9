import QtQuick
import Vellmoor

PopupDefeatGraphics {
    width: 540
    height: 960
    frame: frame
    retryButton: retryButton
    goToMainMenuButton: mapButton
    goToStoreButton: storeButton
    progressionCountText: battlesLeft
    battlesUntilBossText: words
    hintText: hint
    progressionBar: road
    hints: ["defeat_hint_intentions", "defeat_hint_combo", "defeat_hint_deck", "defeat_hint_gear"]
    battleUntilBossLocalization: ["defeat_battle_until_boss", "defeat_battles_until_boss"]

    MomentFrame {
        id: frame
        wash: "#f0261c30"
        ambience: "wisps"

        FallenHero {}
        Panel { x: 30; y: 300; width: 480; height: 440 }
        Banner { x: 70; y: 268; width: 400; height: 72; key: "end_run_defeat"; tone: Theme.curse }
        Title { id: battlesLeft; x: 60; y: 350; width: 420; height: 70; size: 64; color: Theme.gold }
        Body { id: words; x: 60; y: 420; width: 420; height: 32; size: 24 }
        RunProgress { id: road; x: 50; y: 464; dontAutoUpdate: true }
        Well { x: 54; y: 598; width: 432; height: 118; Body { id: hint; anchors { fill: parent; margins: 16 } } }
        Column {
            x: 120
            y: 762
            spacing: 14

            TextButton { id: retryButton; width: 300; height: 80; key: "defeat_retry"; icon: "refresh" }
            TextButton { id: storeButton; width: 300; height: 80; key: "defeat_store"; icon: "chest" }
            TextButton { id: mapButton; width: 300; height: 62; icon: "map"; tone: Theme.purple }
        }
    }
}
