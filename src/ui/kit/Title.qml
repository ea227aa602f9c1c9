import QtQuick
import Vellmoor

Label {
    title: true
    size: Theme.titleSize
    color: Theme.cream
}
