import QtQuick
import Vellmoor

// The hub's button to the patrol, with a badge while something can be collected.
PatrolEarningsButtonGraphics {
    objectName: "patrolButton"
    width: 52
    height: 56
    button: patrol
    buttonHolder: patrol
    alertObject: alert

    IconButton {
        id: patrol
        objectName: "patrolHubButton"
        icon: "flag"

        FindingTagsHolder { findingTags: ["PatrolButton"] }
        Badge { id: alert; visible: false }
    }
}
