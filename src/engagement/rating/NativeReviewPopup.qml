import QtQuick
import Vellmoor

// The review prompt: five stars and the way to the store's page.
NativeReviewPopupGraphics {
    frame: frame
    rateButton: choice.confirm
    extraCloseButtons: [choice.deny]

    DialogFrame {
        id: frame
        objectName: "nativeReviewFrame"
        titleKey: "review.title"
        tone: Theme.gold

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Repeater {
                model: 5
                Icon { name: "star"; size: 64 }
            }
        }
        Body { width: parent.width; height: 84; key: "review.text"; size: 22 }
        ChoiceButtons {
            id: choice
            denyKey: "review.later"
            confirmKey: "review.rate"
        }
    }
}
