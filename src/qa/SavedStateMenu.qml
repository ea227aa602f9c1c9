import QtQuick
import Vellmoor

// The testers' saved-state menu: a copy of the save kept here or uploaded, the snapshots of this device and of the
// file store, and the chosen one's details, with one message over it all.
SavedStateMenuUI {
    width: 540
    height: 960
    frame: frame
    uploadSaveName: uploadName.input
    copySaveName: copyName.input
    uploadButton: upload
    createCopyButton: copy
    refreshButton: refresh
    closeButton: frame.closeButton
    savedStatePopup: message
    localSavesDropDown: localSaves
    remoteSavesDropDown: remoteSaves
    savedMetadataUITemplate: Component { SavedStateDetails {} }
    parentTransform: details

    PopupFrame {
        id: frame
        titleKey: "qa.saved_state.title"
        tone: Theme.blue
        contentHeight: 730

        Icon { id: art; name: "cloud-save/art/snapshot"; size: 96 }
        Body {
            x: art.width + Theme.gap
            width: parent.width - x
            height: art.height
            size: 18
            align: Qt.AlignLeft | Qt.AlignVCenter
            key: "qa.saved_state.hint"
        }
        Row {
            y: 108
            width: parent.width
            spacing: Theme.gap

            NameField { id: copyName; objectName: "copyName"; width: parent.width - copy.width - parent.spacing; placeholderKey: "qa.saved_state.copy_name" }
            TextButton { id: copy; objectName: "keepCopy"; width: 150; height: 56; key: "qa.saved_state.keep"; tone: Theme.green }
        }
        Row {
            y: 176
            width: parent.width
            spacing: Theme.gap

            NameField { id: uploadName; objectName: "uploadName"; width: parent.width - upload.width - parent.spacing; placeholderKey: "qa.saved_state.upload_name" }
            TextButton { id: upload; objectName: "uploadSave"; width: 150; height: 56; key: "qa.saved_state.upload"; tone: Theme.blue }
        }
        Caption { y: 246; width: parent.width; height: 24; size: 18; color: Theme.gold; align: Qt.AlignLeft; key: "qa.saved_state.on_device" }
        SnapshotChoice { id: localSaves; objectName: "localSaves"; y: 274; z: 3; width: parent.width; placeholderKey: "qa.saved_state.choose" }
        Caption { y: 342; width: parent.width; height: 24; size: 18; color: Theme.gold; align: Qt.AlignLeft; key: "qa.saved_state.on_store" }
        SnapshotChoice {
            id: remoteSaves
            objectName: "remoteSaves"
            y: 370
            z: 2
            width: parent.width - refresh.width - Theme.gap
            placeholderKey: "qa.saved_state.choose"
        }
        IconButton { id: refresh; objectName: "refreshRemote"; x: parent.width - width; y: 372; icon: "refresh" }
        Item { id: details; y: 442; width: parent.width; height: parent.height - y }
    }
    SavedStateMessage { id: message; anchors.fill: parent }
}
