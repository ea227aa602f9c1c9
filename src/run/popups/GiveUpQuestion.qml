import QtQuick
import Vellmoor

// The one question before a run is given up, wherever it is asked. Staying is the inviting answer; giving up is red.
DialogFrame {
    readonly property alias nevermind: answers.deny
    readonly property alias giveUp: answers.confirm

    titleKey: "continue_abandon_title"
    closable: false

    Picture { width: parent.width; height: 120; source: "ui/art/tombstone" }
    Body { id: warning; width: parent.width; key: "continue_abandon_text" }
    ChoiceButtons {
        id: answers
        denyKey: "continue_nevermind"
        denyTone: Theme.gold
        confirmKey: "continue_abandon"
        confirmTone: Theme.red
    }
}
