import QtQuick
import Vellmoor

// A chest on the quests' fame bar.
QuestMilestoneGraphics {
    id: chest

    width: 48
    height: 96
    button: tap
    fameText: fame
    tooltip: contents

    Button {
        id: tap
        objectName: "milestoneButton"
        width: 48
        height: 48
        scale: down ? 0.94 : 1

        Picture {
            anchors.centerIn: parent
            width: 84
            height: 84
            source: "ui/art/glow"
            tint: Theme.gold
            visible: chest.look === "milestonechest_readytoopen"

            SequentialAnimation on opacity {
                running: chest.look === "milestonechest_readytoopen"
                loops: Animation.Infinite
                NumberAnimation { to: 0.35; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0.8; duration: 700; easing.type: Easing.InOutSine }
            }
        }
        Picture {
            anchors.fill: parent
            source: chest.look === "milestonechest_opened" ? "ui/art/chest_wooden_open" : "ui/art/chest_wooden_closed"
            preloads: ["ui/art/chest_wooden_open", "ui/art/chest_wooden_closed"]
            greyed: chest.look === "milestonechest_closed"
            greyable: true
        }
        Icon { x: 30; y: 28; name: "check"; size: 20; visible: chest.look === "milestonechest_opened" }
    }
    // Under the bar, which runs between the chest and this.
    Pill { x: 2; y: 76; width: 44; height: 20 }
    Caption { id: fame; x: 2; y: 76; width: 44; height: 20; size: 14 }

    Item {
        id: contents
        // Kept inside the popup's panel, whichever end of the bar the chest is at.
        x: Math.max(-chest.x - 70, Math.min(chest.width / 2 - width / 2, chest.parent.width - chest.x - width + 20))
        y: 100
        z: 10
        width: Math.max(170, items.width + 28)
        height: items.y + items.height + 14
        visible: false

        Bubble { anchors.fill: parent; pointsUp: true; tailX: chest.width / 2 - contents.x }
        Title {
            x: 10
            y: 8
            width: parent.width - 20
            height: 28
            size: 19
            outline: 0
            color: Theme.dark(Theme.red)
            key: "rewards.contains"
        }
        Row {
            id: items
            anchors.horizontalCenter: parent.horizontalCenter
            y: 42
            spacing: 14

            Repeater {
                model: chest.contents

                IconAmount {
                    required property var modelData

                    size: 36
                    icon: modelData.icon
                    text: modelData.amount
                    color: Theme.cream
                }
            }
        }
    }
}
