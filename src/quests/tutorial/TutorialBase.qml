import QtQuick
import Vellmoor

TutorialGraphics {
    id: tutorial
    frame: frame
    nextButton: nextButton
    closeButton: frame.closeButton
    outSideButton: frame.outsideButton
    titleLabel: frame.titleLabel
    textLabel: text
    illustrationHolder: holder

    PopupFrame {
        id: frame
        tone: Theme.blue
        contentHeight: 572

        Well {
            width: parent.width
            height: 310

            Picture { anchors.fill: parent; source: "ui/art/glow"; stretch: true; tint: Theme.purple; opacity: 0.7 }
            Item { id: holder; anchors.fill: parent }
        }
        Body { id: text; y: 320; width: parent.width; height: 150; size: 23 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 476
            spacing: 8
            visible: tutorial.pageCount > 1

            Repeater {
                model: tutorial.pageCount

                Plate {
                    required property int index

                    width: 16
                    height: 16
                    radius: 8
                    outline: 2
                    tone: index === tutorial.pagesShown - 1 ? Theme.gold : Theme.plum
                }
            }
        }
        TextButton {
            id: nextButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 240
            key: "popup_next_button"
        }
    }
}
