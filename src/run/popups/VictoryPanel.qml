import QtQuick
import Vellmoor

PopupEndGameGraphics {
    width: 440
    height: 250
    nextButton: nextButton

    Panel { anchors { fill: parent; topMargin: 28 } }
    Banner { x: 40; width: 360; key: "end_run_victory" }
    Body { x: 30; y: 78; width: 380; height: 56; key: "end_game_panel_text" }
    TextButton { id: nextButton; x: 110; y: 152; width: 220; key: "ui.continue" }
}
