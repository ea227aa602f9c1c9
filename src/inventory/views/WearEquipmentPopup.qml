import QtQuick
import Vellmoor

PopupWearEquipmentGraphics {
    id: popup

    readonly property color gain: "#7be07a"
    readonly property color loss: "#ff6b5a"

    objectName: "wearEquipmentPopup"
    frame: frame
    equipmentDisplay: tile
    bonusListGraphics: bonuses
    toggleEquippingButton: toggleButton
    toggleEquippingButtonAlert: toggleAlert
    enhanceButton: enhance
    enhanceTone: Theme.green
    cappedEnhanceTone: Theme.grey
    enhanceButtonAlert: enhanceAlert
    fastEnhanceButton: fastEnhance
    disabledFastEnhanceButton: fastEnhanceOff
    recycleButton: recycle
    itemNameText: itemName
    levelLabel: level
    maxEnhancingLabel: maxLevel
    statusText: stat
    enhanceSCPriceText: coinPrice.label
    enhanceTokenPriceText: tokenPrice
    scContainer: coinPrice
    equipTokenContainer: tokenRow
    equipTokenGraphics: token
    topIconImage: attributeIcon
    increaseArrow: better
    decreaseArrow: worse
    equalArrow: same
    equipmentUpgradeHighlighter: highlighter
    normalPriceColor: Theme.cream
    unavailablePriceColor: popup.loss
    wornStatColor: Theme.cream
    betterStatColor: popup.gain
    worseStatColor: popup.loss
    equalStatColor: Theme.cream

    PopupFrame {
        id: frame
        titleKey: "popup_equipment_title"
        panelWidth: 500
        contentHeight: 656

        Item {
            id: top
            width: parent.width
            height: 164

            Item {
                id: tileHolder
                width: 144
                height: 144
                y: 4

                Picture { id: glow; anchors.centerIn: parent; width: 220; height: 220; source: "ui/art/glow"; opacity: 0 }
                ItemFrame { id: tile; anchors.centerIn: parent; objectName: "wearEquipmentTile"; size: 136 }
            }
            Title { id: itemName; x: 160; y: 0; width: parent.width - 164; height: 64; size: 28; align: Qt.AlignLeft }
            Caption { id: level; x: 164; y: 70; width: parent.width - 164; height: 28; size: 20; align: Qt.AlignLeft; color: Theme.muted }
            Pill {
                x: 164
                y: 106
                width: parent.width - 164
                height: 56

                Picture { id: attributeIcon; x: 12; y: 10; width: 36; height: 36 }
                Caption { id: stat; x: 56; y: 8; width: parent.width - 110; height: 40; size: 32; align: Qt.AlignLeft; outline: 3 }
                Icon { id: better; objectName: "increaseArrow"; x: parent.width - 46; y: 10; size: 36; name: "arrow_up"; tint: popup.gain; visible: false }
                Icon { id: worse; objectName: "decreaseArrow"; x: parent.width - 46; y: 10; size: 36; name: "arrow_down"; tint: popup.loss; visible: false }
                Icon { id: same; objectName: "equalArrow"; x: parent.width - 46; y: 10; size: 36; name: "minus"; visible: false }
            }
        }
        Caption { id: maxLevel; y: 166; width: parent.width; height: 26; size: 19; color: Theme.gold; visible: false }
        BonusEntryList { id: bonuses; y: 198; width: parent.width; height: 236 }
        Item {
            id: prices
            y: 442
            width: parent.width
            height: 48

            IconAmount {
                id: coinPrice
                objectName: "coinPrice"
                x: tokenRow.visible ? 24 : (parent.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                icon: "ui/art/coin"
                size: 38
            }
            Row {
                id: tokenRow
                objectName: "tokenPrice"
                x: parent.width - width - 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                EquipToken { id: token; size: 40 }
                Caption { id: tokenPrice; height: 40; maxWidth: 190; size: 26; wrap: false }
            }
        }
        Row {
            id: enhanceRow
            y: 500
            width: parent.width
            spacing: 14

            TextButton {
                id: enhance
                objectName: "enhanceButton"
                width: (parent.width - parent.spacing) / 2
                height: 70
                key: "popup_equipment_enhance_button"
                tone: Theme.green

                Badge { id: enhanceAlert; objectName: "enhanceButtonAlert"; visible: false }
            }
            Item {
                width: enhance.width
                height: enhance.height

                TextButton { id: fastEnhance; objectName: "fastEnhanceButton"; anchors.fill: parent; tone: Theme.blue }
                TextButton { id: fastEnhanceOff; objectName: "fastEnhanceButtonDisabled"; anchors.fill: parent; tone: Theme.grey; interactable: false; key: "popup_equipment_fast_enhance_unavailable"; visible: false }
            }
        }
        Row {
            y: 584
            width: parent.width
            spacing: 14

            TextButton {
                id: recycle
                objectName: "recycleButton"
                width: 150
                height: 70
                key: "popup_equipment_recycle_button"
                tone: Theme.red
            }
            TextButton {
                id: toggleButton
                objectName: "toggleEquippingButton"
                width: parent.width - recycle.width - parent.spacing
                height: 70

                Badge { id: toggleAlert; objectName: "toggleEquippingButtonAlert"; text: "!"; visible: false }
            }
        }
    }
    Animator {
        id: highlighter

        Clip {
            name: "UpgradeHighlight"; length: 0.6
            Track { target: glow; property: "opacity"; keys: [0, 0, 0.15, 0.9, 0.6, 0] }
            Track { target: tile; property: "scale"; keys: [0, 1, 0.15, 1.12, 0.45, 1]; ease: Easing.OutBack }
            Track { target: stat; property: "scale"; keys: [0, 1, 0.2, 1.5, 0.5, 1] }
        }
    }
}
