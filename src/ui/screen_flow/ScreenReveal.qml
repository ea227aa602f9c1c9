import QtQuick
import Vellmoor

Rectangle {
    anchors.fill: parent
    color: Theme.ink
}
