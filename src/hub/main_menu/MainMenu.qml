import QtQuick
import Vellmoor

MainMenuGraphics {
    nextScreenButton: playButton
    settingsButton: settingsButton

    TitleScenery { anchors.fill: parent }

    IconButton { id: settingsButton; x: 474; y: 14; icon: "gear" }
    TextButton { id: playButton; x: 130; y: 796; width: 280; height: 92; key: "hub.play"; scale: 0 }
}
