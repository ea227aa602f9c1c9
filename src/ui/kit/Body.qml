import QtQuick
import Vellmoor

// Running text on a panel. Over a picture, use Caption.
Label {
    property bool onParchment: false

    size: Theme.bodySize
    color: onParchment ? Theme.parchmentText : Theme.cream
    outline: 0
}
