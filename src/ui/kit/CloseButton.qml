import QtQuick
import Vellmoor

IconButton {
    size: 48
    icon: "close"
    tone: Theme.red
}
