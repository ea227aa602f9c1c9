import QtQuick
import Vellmoor

// Running text on a panel. Over a picture, use Caption.
Label {
    property bool parchment: false

    size: Theme.bodySize
    color: parchment ? Theme.parchmentText : Theme.cream
    outline: 0
}
