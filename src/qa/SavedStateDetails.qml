import QtQuick
import Vellmoor

// The chosen snapshot: its name, version and dates, and what can be done with it.
SavedMetadataUI {
    width: parent.width
    height: parent.height
    fileName: name
    gameVersion: version
    creationDate: created
    lastUpdateDate: updated
    sizeLabel: size
    deleteButton: remove
    selectSave: select
    upload: send

    Cutout { anchors.fill: parent; radius: 14; topColor: Theme.well; bottomColor: "#2c2044" }
    Column {
        x: 18
        y: 16
        width: parent.width - 36
        spacing: 6

        Caption { id: name; width: parent.width; height: 30; size: 20; color: Theme.gold; align: Qt.AlignLeft | Qt.AlignVCenter }
        Body { id: version; width: parent.width; height: 26; size: 16; align: Qt.AlignLeft | Qt.AlignVCenter }
        Body { id: created; width: parent.width; height: 26; size: 16; align: Qt.AlignLeft | Qt.AlignVCenter }
        Body { id: updated; width: parent.width; height: 26; size: 16; align: Qt.AlignLeft | Qt.AlignVCenter }
        Body { id: size; width: parent.width; height: 26; size: 16; color: Theme.muted; align: Qt.AlignLeft | Qt.AlignVCenter }
    }
    Row {
        x: 18
        y: parent.height - 18 - height
        width: parent.width - 36
        spacing: 10

        TextButton { id: remove; objectName: "deleteSnapshot"; width: (parent.width - 20) / 3; height: 60; key: "qa.saved_state.delete"; tone: Theme.red }
        TextButton { id: send; objectName: "uploadSnapshot"; width: remove.width; height: 60; key: "qa.saved_state.upload"; tone: Theme.blue }
        TextButton { id: select; objectName: "loadSnapshot"; width: remove.width; height: 60; key: "qa.saved_state.load"; tone: Theme.gold }
    }
}
