import QtQuick
import Vellmoor

// The testers' bug reporter: the tracker's list, the task's title, description and tags, its status and priority,
// whether a screenshot and the device's details go with it, and one line that says how the last step went.
TrackerTool {
    width: 540
    height: 960
    controlTab: form
    loadingTab: loading
    refreshButton: refresh
    parentList: parentList
    taskName: taskName
    taskDescription: taskDescription
    tagsGroup: tags
    statusSelector: statusSelector
    prioritySelector: prioritySelector
    sendScreenshotToggle: screenshot
    includeSystemDescriptionToggle: systemDetails
    createTaskButton: create
    statusLabel: statusLine
    closeButton: frame.closeButton

    PopupFrame {
        id: frame
        titleKey: "qa.tracker.title"
        tone: Theme.blue
        contentHeight: 812

        Item {
            id: form
            objectName: "trackerForm"
            anchors.fill: parent

            Caption { visible: parentList.visible; width: parent.width; height: 24; size: 18; color: Theme.gold; align: Qt.AlignLeft; key: "qa.tracker.list" }
            SnapshotChoice {
                id: parentList
                objectName: "trackerList"
                y: 28
                z: 4
                width: parent.width - refresh.width - Theme.gap
                placeholderKey: "qa.tracker.choose_list"
                // A task has to go into a list.
                offersNone: false
            }
            IconButton { id: refresh; objectName: "trackerRefresh"; x: parent.width - width; y: 30; icon: "refresh" }

            Caption { visible: taskName.visible; y: 96; width: parent.width; height: 24; size: 18; color: Theme.gold; align: Qt.AlignLeft; key: "qa.tracker.task_title" }
            NameField { id: taskName; objectName: "trackerTitle"; y: 124; width: parent.width; placeholderKey: "qa.tracker.task_title_hint" }
            Caption { visible: taskDescription.visible; y: 192; width: parent.width; height: 24; size: 18; color: Theme.gold; align: Qt.AlignLeft; key: "qa.tracker.description" }
            NameField { id: taskDescription; objectName: "trackerDescription"; y: 220; width: parent.width; placeholderKey: "qa.tracker.description_hint" }

            Caption { visible: tags.visible; y: 288; width: parent.width; height: 24; size: 18; color: Theme.gold; align: Qt.AlignLeft; key: "qa.tracker.tags" }
            // The tags are the tracker's own names, the same for every tester.
            Grid {
                id: tags
                y: 316
                width: parent.width
                columns: 3
                rowSpacing: 4

                Repeater {
                    model: ["Bug", "Crash", "Visual", "Text", "Balance", "Audio"]

                    Item {
                        width: tags.width / 3
                        height: Theme.touchSize

                        CheckBox {
                            id: box
                            objectName: "tag" + modelData

                            Caption {
                                x: box.width + 6
                                width: tags.width / 3 - box.width - 10
                                height: box.height
                                size: 18
                                align: Qt.AlignLeft | Qt.AlignVCenter
                                wrap: false
                                text: modelData
                            }
                        }
                    }
                }
            }

            Caption { visible: statusSelector.visible; y: 428; width: parent.width / 2 - Theme.gap / 2; height: 24; size: 18; color: Theme.gold; align: Qt.AlignLeft; key: "qa.tracker.status" }
            SnapshotChoice {
                id: statusSelector
                objectName: "trackerStatus"
                y: 456
                z: 3
                width: parent.width / 2 - Theme.gap / 2
                placeholderKey: "qa.tracker.none"
            }
            Caption { visible: prioritySelector.visible; x: parent.width / 2 + Theme.gap / 2; y: 428; width: parent.width / 2 - Theme.gap / 2; height: 24; size: 18; color: Theme.gold; align: Qt.AlignLeft; key: "qa.tracker.priority" }
            SnapshotChoice {
                id: prioritySelector
                objectName: "trackerPriority"
                x: parent.width / 2 + Theme.gap / 2
                y: 456
                z: 3
                width: parent.width / 2 - Theme.gap / 2
                placeholderKey: "qa.tracker.none"
            }

            ToggleSwitch { id: screenshot; objectName: "trackerScreenshot"; y: 528 }
            Body {
                visible: screenshot.visible
                x: screenshot.width + Theme.gap
                y: 528
                width: parent.width - x
                height: screenshot.height
                size: 18
                align: Qt.AlignLeft | Qt.AlignVCenter
                key: "qa.tracker.screenshot"
            }
            ToggleSwitch { id: systemDetails; objectName: "trackerSystemDetails"; y: 588 }
            Body {
                visible: systemDetails.visible
                x: systemDetails.width + Theme.gap
                y: 588
                width: parent.width - x
                height: systemDetails.height
                size: 18
                align: Qt.AlignLeft | Qt.AlignVCenter
                key: "qa.tracker.system_details"
            }

            TextButton { id: create; objectName: "trackerCreate"; x: (parent.width - width) / 2; y: 652; height: 60; key: "qa.tracker.create"; tone: Theme.gold }
            Body {
                id: statusLine
                objectName: "trackerStatusLine"
                y: 718
                width: parent.width
                height: 94
                size: 16
                align: Qt.AlignHCenter | Qt.AlignTop
            }
        }

        Item {
            id: loading
            objectName: "trackerLoading"
            anchors.fill: parent
            visible: false

            Well { anchors.centerIn: parent; width: parent.width; height: 200 }
            Body {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                height: 160
                size: Theme.headingSize
            }
        }
    }
}
