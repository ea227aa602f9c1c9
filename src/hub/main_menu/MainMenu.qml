import QtQuick
import Vellmoor

MainMenuGraphics {
    nextScreenButton: playButton
    settingsButton: settingsButton

    TitleScenery { anchors.fill: parent }

    IconButton { id: settingsButton; x: 474; y: 14; icon: "gear" }
    // The news and the survey face the settings across the sky, and close up when one is not there.
    Row {
        x: 14
        y: 14
        spacing: 10

        InboxButton { }
        SurveyButton { }
    }
    TextButton { id: playButton; x: 130; y: 796; width: 280; height: 92; key: "hub.play"; scale: 0 }
}
