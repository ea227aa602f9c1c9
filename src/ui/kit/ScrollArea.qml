import QtQuick
import Vellmoor

// Scrolls its one `content` item.
ScrollView {
    id: view

    property real padding: 8
    default property alias scrolled: inset.data

    flickable: flick

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: view.horizontal ? (view.content?.width ?? 0) + 2 * view.padding : width
        contentHeight: view.horizontal ? height : (view.content?.height ?? 0) + 2 * view.padding

        Item {
            id: inset
            x: view.padding
            y: view.padding
            width: view.width - 2 * view.padding
            height: view.height - 2 * view.padding
        }
    }
    Rectangle {
        readonly property var shown: flick.visibleArea

        x: view.horizontal ? 10 + shown.xPosition * (view.width - 20) : view.width - 8
        y: view.horizontal ? view.height - 8 : 10 + shown.yPosition * (view.height - 20)
        width: view.horizontal ? shown.widthRatio * (view.width - 20) : 4
        height: view.horizontal ? 4 : shown.heightRatio * (view.height - 20)
        radius: 2
        visible: (view.horizontal ? shown.widthRatio : shown.heightRatio) < 1
        color: Theme.muted
        opacity: flick.moving ? 0.9 : 0.45

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
