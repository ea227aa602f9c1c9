import QtQuick
import Vellmoor

LoadingOverlayGraphics {
    loadingFeedback: cover.label

    BusyCover {
        id: cover

        NumberAnimation on opacity { from: 0; to: 1; duration: 150 }
    }
}
