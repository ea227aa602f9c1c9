import QtQuick
import Vellmoor

InventoryGraphics {
    id: screen

    component WornSlot: ItemFrame {
        id: slot

        property string attribute

        size: 96
        badges: true

        // An empty slot still says what it takes.
        Icon {
            anchors.centerIn: parent
            size: 52
            name: "equipment/library/" + slot.attribute
            opacity: 0.35
            visible: Qt.colorEqual(slot.backgroundColor, Theme.well)
        }
    }

    width: 540
    height: 960
    inventoryLoadingOverlay: loading
    attackSlot: attackSlot
    defenseSlot: defenseSlot
    healthSlot: healthSlot
    heroBodyVisualDisplayer: body
    heroStatsDisplayer: stats
    heroEmblemDisplayer: emblems
    helpButton: helpButton
    mergeButton: mergeButton
    sortingCycleButton: sorting
    toggleEmblem: emblemToggle
    mergeIcon: mergeBadge
    equipmentsScrollDisplayer: list

    Backdrop { anchors.fill: parent; source: "ui/art/hub" }

    Plate { x: 12; y: 78; width: 516; height: 240; tone: Theme.panel; outlineColor: Theme.trim; outline: 2 }
    HeroBodyVisualDisplayer {
        id: body
        x: 132
        y: 244
        visualHolder: holder
        figure: figure

        Picture { x: -130; y: -200; width: 260; height: 260; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.3 }
        Picture { x: -80; y: -12; width: 160; height: 24; stretch: true; source: "ui/art/glow"; tint: "black"; opacity: 0.5 }
        Item {
            id: holder

            Figure { id: figure; x: -width / 2; y: -height; zoom: 0.62 }
        }
    }
    IconButton { id: helpButton; objectName: "helpButton"; x: 20; y: 86; size: 44; icon: "help" }
    HeroStats { id: stats; x: 322; y: 88 }
    HeroEmblemsDisplayer {
        id: emblems
        x: 24; y: 254; width: 492; height: emblemRow.height
        equipmentEmblemGraphics: emblemRow

        Caption { width: 72; height: parent.height; size: 16; wrap: false; color: Theme.muted; key: "inventory.emblems" }
        // A row of empty places would look broken: without emblems the panel says how to get them.
        HeroEmblemRow { id: emblemRow; x: 80; visible: emblemCount > 0 }
        Caption { x: 80; width: parent.width - x; height: parent.height; size: 14; align: Qt.AlignLeft | Qt.AlignVCenter; color: Theme.muted; visible: !emblemRow.visible; key: "inventory.no_emblems" }
    }

    Well { x: 12; y: 324; width: 516; height: 124 }
    Row {
        x: 270 - width / 2
        y: 346
        spacing: 40

        WornSlot { id: attackSlot; objectName: "attackSlot"; attribute: "attack" }
        WornSlot { id: defenseSlot; objectName: "defenseSlot"; attribute: "defense" }
        WornSlot { id: healthSlot; objectName: "healthSlot"; attribute: "health" }
    }

    InventorySortingCycleButton {
        id: sorting
        x: 12; y: 456; width: 196; height: 60
        cycleButton: sortButton
        sortingLabelText: sortLabel

        Button {
            id: sortButton
            objectName: "sortButton"
            anchors.fill: parent
            tone: Theme.purple

            ButtonFace {
                button: sortButton
                radius: 14

                Icon { x: 10; y: 9; size: 36; name: "menu" }
                Caption { id: sortLabel; x: 52; y: 2; width: parent.width - x - 14; height: 50; size: 20; wrap: false }
            }
        }
    }
    Item {
        x: 216; y: 456; width: 150; height: 60

        Caption { width: 66; height: 60; size: 16; wrap: false; key: "inventory.emblems" }
        ToggleSwitch { id: emblemToggle; objectName: "emblemToggle"; x: 68; y: 4; width: 80 }
    }
    // Room for its word in every language at full size, so none is squeezed.
    TextButton {
        id: mergeButton
        objectName: "mergeButton"
        x: 374; y: 456; width: 154; height: 60
        key: "inventory.merge"

        Badge { id: mergeBadge; x: parent.width - 18; y: -8; text: "!" }
    }

    EquipmentsScrollDisplayer { id: list; x: 12; y: 526; width: 516; height: 332; emptyKey: "inventory.empty" }

    LowerHud { screen: "Inventory" }

    Item {
        id: loading
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.45 }
    }
}
