import QtQuick
import Vellmoor

EmptyTransitionGraphics {
    Rectangle { anchors.fill: parent; color: Theme.ink }
}
