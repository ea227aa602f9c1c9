import QtQuick
import Vellmoor

HealthbarGraphics {
    implicitWidth: 140
    implicitHeight: 24
    bar: fill
    damageColor: "#ffe9b0"
    healColor: Theme.light(Theme.green)

    ProgressBar { id: fill; anchors.fill: parent; tone: Theme.red }
}
