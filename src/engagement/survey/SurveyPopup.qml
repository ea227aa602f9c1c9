import QtQuick
import Vellmoor

// Offers the survey: a few words on why, and the way to its page.
PopupSurveyGraphics {
    frame: frame
    goToSurveyButton: goToSurvey

    DialogFrame {
        id: frame
        objectName: "surveyFrame"
        titleKey: "survey.offer_title"
        tone: Theme.blue

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "engagement/icons/survey"; size: 104 }
        Body { width: parent.width; key: "survey.offer_text"; size: 22 }
        Caption { width: parent.width; key: "survey.offer_hint"; color: Theme.muted; outline: 0 }
        TextButton {
            id: goToSurvey
            objectName: "goToSurveyButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            height: 76
            key: "survey.offer_go"
        }
    }
}
