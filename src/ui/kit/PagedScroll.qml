import QtQuick
import Vellmoor

// Pages side by side, each as wide as the view. A drag turns at most one page, and the view settles on it.
PagedScrollView {
    id: view

    default property alias scrolledPages: row.data
    // How far the row is scrolled, for pages that draw only while they are in view.
    readonly property alias contentX: flick.contentX

    flickable: flick
    pages: row

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.HorizontalFlick
        flickDeceleration: 20000
        contentWidth: row.width
        contentHeight: height

        Row { id: row; height: flick.height }
    }
}
