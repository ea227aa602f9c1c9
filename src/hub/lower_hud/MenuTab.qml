import QtQuick
import Vellmoor

MenuButton {
    id: tab

    property alias icon: tabButton.icon
    property alias key: caption.key
    // What flying rewards find it by.
    property string tag

    width: 108
    height: 94
    button: tabButton
    animator: states
    notification: badge

    Plate {
        id: highlight
        x: -3
        y: -20
        width: parent.width + 6
        height: parent.height + 40
        tone: Theme.purple
        opacity: 0
    }
    Button {
        id: tabButton
        anchors.fill: parent
        scale: highlight.opacity > 0 ? 1 : down ? 0.94 : lit ? 1.05 : 1

        Icon {
            id: symbol
            x: 28
            y: 10
            size: 52
            oversampling: 1.35
            name: tabButton.icon
            greyed: !tabButton.interactable
            greyable: true

            FindingTagsHolder { findingTags: [tab.tag] }
        }
        Caption { id: caption; x: 5; y: 64; width: 98; height: 24; size: 17; wrap: false }
        Badge { id: badge; x: 72; y: 6 }
    }
    Animator {
        id: states

        Clip {
            name: "Selected"
            length: 0.2
            Track { target: highlight; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: symbol; property: "scale"; keys: [0, 1, 1, 1.35]; ease: Easing.OutBack }
            Track { target: symbol; property: "offsetY"; keys: [0, 0, 1, -11] }
        }
    }
}
