import QtQuick
import Vellmoor

// The way to the survey, while there is one for the player.
SurveyButtonGraphics {
    objectName: "surveyButtonHolder"
    implicitWidth: 52
    implicitHeight: 56
    button: surveyButton
    buttonHolder: holder

    Item {
        id: holder
        anchors.fill: parent

        IconButton { id: surveyButton; objectName: "surveyButton"; icon: "engagement/icons/survey" }
    }
}
