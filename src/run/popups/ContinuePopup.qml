import QtQuick
import Vellmoor

PopupContinueGraphics {
    width: 540
    height: 960
    frame: frame
    continueButton: continueButton
    abandonButton: abandonButton
    heroPortrait: portrait
    placeText: place
    abandonPopup: question
    confirmButton: question.giveUp
    nevermindButton: question.nevermind

    PopupFrame {
        id: frame
        titleKey: "continue_title"
        closable: false
        contentHeight: 540

        Well {
            width: parent.width
            height: 262

            Sunburst { x: parent.width / 2; y: 131; size: 260 }
            Picture { id: portrait; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 } width: 214; height: 250 }
        }
        Title { id: place; y: 274; width: parent.width; height: 36; size: Theme.headingSize; color: Theme.gold; wrap: false }
        Body { y: 312; width: parent.width; height: 52; key: "continue_text" }
        TextButton { id: continueButton; x: 62; y: 378; width: 300; height: 84; key: "ui.continue" }
        TextButton { id: abandonButton; x: 112; y: 480; width: 200; height: 56; key: "continue_abandon"; tone: Theme.purple }
    }
    GiveUpQuestion {
        id: question
        visible: false
        opacity: frame.panel.opacity
        animator.initial: "in"
        animator.restartOnShow: true
    }
}
