import QtQuick
import Vellmoor

// The hub's way to the quests; the badge lights while a quest or a chest waits to be claimed.
QuestButtonGraphics {
    implicitWidth: 52
    implicitHeight: 56
    button: questButton
    buttonHolder: holder
    alertObject: badge

    Item {
        id: holder
        anchors.fill: parent

        IconButton {
            id: questButton
            objectName: "questButton"
            icon: "scroll"

            FindingTagsHolder { findingTags: ["QuestButton"] }
            Badge { id: badge; visible: false }
        }
    }
}
