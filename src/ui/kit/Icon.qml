import QtQuick
import Vellmoor

Picture {
    property string name
    property real size: 40

    source: Theme.icon(name)
    width: size
    height: size
}
