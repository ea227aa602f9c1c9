import QtQuick
import Vellmoor

// The forge: the dwarf and his balloons, the merge places, the list of items and the two buttons.
MergeGraphics {
    id: screen

    width: 540
    height: 960
    equipmentsScrollDisplayer: list
    inventoryLoadingOverlay: loading
    listLock: lock
    slotAreaGraphics: slots
    mergeButton: merge
    cancelButton: cancel
    screenTransitionAnimator: curtain
    mergeInfoGraphics: preview
    talkingBalloon: talk
    dwarfAnimator: dwarf

    Backdrop { anchors.fill: parent; source: "ui/art/hub" }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#a0261732" }
            GradientStop { position: 0.55; color: "#60402018" }
            GradientStop { position: 1; color: "#c01d1426" }
        }
    }
    Picture { x: -60; y: 130; width: 360; height: 300; source: "ui/art/glow"; tint: "#ff9a3c"; opacity: 0.45 }
    Banner { id: title; x: 120; y: 14; width: 300; height: 58; tone: Theme.purple; key: "merge_screen_title" }

    Figure { id: dwarf; objectName: "mergeDwarf"; x: 6; y: 96; width: 180; height: 190; source: "ui/art/forge_dwarf"; fit: true }
    Item {
        id: talking
        // It covers the whole of the backdrop's moon, which would otherwise peek out above it.
        x: 190
        y: 88
        width: 330
        height: 136
        transformOrigin: Item.BottomLeft

        Bubble {
            anchors.fill: parent
            tailX: 26

            Body { anchors { fill: parent; margins: 14 } parchment: true; size: 19; key: "merge_screen_dwarf_hint" }
        }
    }
    MergePopupInfoGraphics {
        id: preview
        x: 190
        y: 84
        width: 330
        height: 190
        infoObject: balloon
        balloonAnimator: balloonMotion
        equipmentSlot: previewItem
        statIcon: previewStatIcon
        emblemIcon: previewEmblemIcon
        afterValueLabel: previewValue
        afterMaxLvl: previewMaxLevel

        Item {
            id: balloon
            objectName: "mergePreview"
            anchors.fill: parent
            transformOrigin: Item.BottomLeft

            Bubble { anchors.fill: parent; tailX: 26 }
            Caption { x: 14; y: 10; width: parent.width - 28; size: 17; color: Theme.parchmentText; outline: 0; align: Qt.AlignLeft; key: "merge_screen_preview_title" }
            ItemFrame { id: previewItem; x: 18; y: 40; size: 100 }
            Column {
                x: 130
                y: 40
                width: 186
                spacing: 6

                Row {
                    spacing: 6

                    Picture { id: previewStatIcon; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
                    Picture { id: previewEmblemIcon; width: 38; height: 38; anchors.verticalCenter: parent.verticalCenter }
                    Body { id: previewValue; objectName: "mergePreviewBonus"; width: 140; height: 84; size: 17; parchment: true; align: Qt.AlignLeft; anchors.verticalCenter: parent.verticalCenter }
                }
                Row {
                    spacing: 6

                    Body { height: 26; size: 17; parchment: true; align: Qt.AlignLeft; wrap: false; key: "merge_screen_preview_max_level" }
                    Body { id: previewMaxLevel; objectName: "mergePreviewMaxLevel"; height: 26; size: 17; parchment: true; align: Qt.AlignLeft; wrap: false }
                }
            }
        }
        Animator {
            id: balloonMotion
            realTime: true

            Clip {
                name: "in"
                length: 0.22
                Track { target: balloon; property: "scale"; keys: [0, 0.6, 1, 1]; ease: Easing.OutBack }
                Track { target: balloon; property: "opacity"; keys: [0, 0, 0.5, 1] }
            }
            Clip {
                name: "out"
                length: 0.15
                Track { target: balloon; property: "scale"; keys: [0, 1, 1, 0.7]; ease: Easing.InQuad }
                Track { target: balloon; property: "opacity"; keys: [0, 1, 1, 0] }
            }
        }
    }
    Animator {
        id: talk
        realTime: true

        Clip {
            name: "in"
            length: 0.25
            Track { target: talking; property: "scale"; keys: [0, 0.6, 1, 1]; ease: Easing.OutBack }
            Track { target: talking; property: "opacity"; keys: [0, 0, 0.5, 1] }
        }
        Clip {
            name: "out"
            length: 0.15
            Track { target: talking; property: "scale"; keys: [0, 1, 1, 0.7]; ease: Easing.InQuad }
            Track { target: talking; property: "opacity"; keys: [0, 1, 1, 0] }
        }
    }

    MergeSlotArea { id: slots; x: 20; y: 292 }

    EquipmentsScrollDisplayer { id: list; x: 16; y: 552; width: 508; height: 296; emptyKey: "merge_screen_empty" }
    Item {
        id: lock
        objectName: "mergeListLock"
        anchors.fill: list

        PointerArea { anchors.fill: parent }
        Cutout { anchors.fill: parent; radius: Theme.radius; topColor: "#c01d1426"; bottomColor: "#e01d1426" }
        Icon { anchors.centerIn: parent; name: "ui/art/padlock"; size: 84 }
    }

    TextButton { id: cancel; objectName: "mergeCancel"; x: 24; y: 870; width: 236; height: 66; tone: Theme.purple; key: "merge_screen_cancel" }
    TextButton { id: merge; objectName: "mergeButton"; x: 280; y: 870; width: 236; height: 66; key: "merge_all_screen_button"; icon: "anvil" }

    Item {
        id: loading
        anchors.fill: list

        Cutout { anchors.fill: parent; radius: Theme.radius; topColor: "#a01d1426"; bottomColor: "#c01d1426" }
        Icon {
            anchors.centerIn: parent
            name: "hourglass"
            size: 64
            RotationAnimation on rotation { running: loading.visible; from: 0; to: 360; duration: 1600; loops: Animation.Infinite }
        }
    }
    ScreenCurtain { id: curtain; z: 499; setupAwaitables: [screen] }
}
