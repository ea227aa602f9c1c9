import QtQuick
import Vellmoor

// Without shaders its children simply fade.
DissolveComponent {
    id: dissolve

    property color edgeColor: Theme.gold
    default property alias content: holder.data

    Item {
        id: holder

        readonly property bool shaded: GraphicsInfo.api > GraphicsInfo.Software

        anchors.fill: parent
        opacity: shaded ? 1 : dissolve.level
        layer.enabled: shaded && dissolve.level < 1
        layer.smooth: true
        layer.effect: ShaderEffect {
            property real level: dissolve.level
            property real edges: dissolve.edges
            property color edgeColor: dissolve.edgeColor

            fragmentShader: "qrc:/effects/dissolve.frag.qsb"
        }
    }
}
