import QtQuick
import Vellmoor

// The look of one place in an emblem row.
Button {
    id: emblemButton

    property real size: 44
    property bool showsSocket: true
    readonly property alias picture: picture
    readonly property alias counter: counter
    readonly property alias animator: animator
    readonly property bool filled: picture.source !== ""

    width: size
    height: size
    enabled: filled

    Well { anchors { fill: parent; margins: 5 } radius: width / 2; visible: emblemButton.showsSocket && !emblemButton.filled }
    Plate { id: flash; anchors.fill: parent; radius: width / 2; tone: Theme.gold; outline: 0; opacity: 0 }
    Item {
        id: medal
        anchors.fill: parent
        visible: emblemButton.filled

        Plate { anchors.fill: parent; radius: width / 2; tone: Theme.plum }
        Picture { id: picture; anchors { fill: parent; margins: emblemButton.size * 0.14 } oversampling: 1.5 }
        Plate { id: shade; anchors.fill: parent; radius: width / 2; tone: Theme.ink; outline: 0; opacity: 0 }
    }
    Caption { id: counter; x: parent.width - 16; y: parent.height - 20; size: 17; opacity: 0 }

    component Pose: Clip {
        id: pose

        property var dimming: [0, 0]
        property var swelling: [0, 1]
        property var glow: [0, 0]
        property var number: [0, 0]
        property var numberScale: [0, 1]

        length: 0
        Track { target: shade; property: "opacity"; keys: pose.dimming }
        Track { target: medal; property: "scale"; keys: pose.swelling }
        Track { target: flash; property: "opacity"; keys: pose.glow }
        Track { target: flash; property: "scale"; keys: [0, 1, 1, 2]; ease: Easing.OutQuad }
        Track { target: counter; property: "opacity"; keys: pose.number }
        Track { target: counter; property: "scale"; keys: pose.numberScale }
    }
    component Burst: Pose { length: 0.28; swelling: [0, 1, 0.35, 1.4, 1, 1]; glow: [0, 1, 1, 0] }

    Animator {
        id: animator

        Pose { name: "Emblem_idle" }
        Pose { name: "Emblem_deactived"; dimming: [0, 0.5] }
        Pose { name: "emblem_counter"; number: [0, 1] }
        Pose { name: "emblem_counter_00"; length: 0.1; number: [0, 1]; numberScale: [0, 1.6, 1, 1] }
        Burst { name: "emblem_counter_active"; number: [0, 1] }
        Burst { name: "emblem_encounter" }
        Burst { name: "emblem_adventure"; length: 0.5 }
        Burst { name: "Emblem_actived" }
    }
}
