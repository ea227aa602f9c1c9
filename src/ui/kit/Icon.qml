import QtQuick
import Vellmoor

Picture {
    property string name
    property real size: 40
    // The names that it may be switched to at any moment.
    property var preloadNames: []

    source: Theme.icon(name)
    preloads: preloadNames.map(name => Theme.icon(name))
    width: size
    height: size
}
