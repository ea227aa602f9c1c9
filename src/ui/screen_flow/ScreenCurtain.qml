import QtQuick
import Vellmoor

// Covers its screen until the views in `setupAwaitables` are set up.
ScaleScreenTransition {
    anchors.fill: parent
    curtain: cloth

    PointerArea {
        id: cloth
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.ink }
    }
}
