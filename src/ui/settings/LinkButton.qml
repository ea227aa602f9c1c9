import QtQuick
import Vellmoor

// An underlined text that opens a page in the browser.
Button {
    id: link

    property alias key: label.key

    width: 200
    height: Theme.touchSize

    Body {
        id: label
        anchors.centerIn: parent
        maxWidth: link.width
        wrap: false
        size: 18
        color: link.down ? Theme.gold : link.lit ? Theme.cream : Theme.light(Theme.blue)

        Rectangle { y: parent.height; width: parent.width; height: 2; color: label.color }
    }
}
