import QtQuick
import Vellmoor

// With `badges` it also marks an item as new, upgradable or recommended.
InventoryItemFrameController {
    id: tile

    property real size: 104
    property bool badges: false
    property alias startingOverlays: overlays.startingOverlays
    readonly property real u: size / 100

    width: size
    height: size
    emptyColor: Theme.well
    button: itemButton
    equipImage: picture
    attributeIconImage: attributeIcon
    attributeIconContainer: attribute
    chaoticFrameObject: chaotic
    heroicAnimation: heroic
    overlayGraphics: overlays
    itemModules: badges ? [level, tier, special, emblems, blocker, newBadge, upgradeBadge, recommendedBadge]
                         : [level, tier, special, emblems, blocker]

    Button {
        id: itemButton
        anchors.fill: parent
        scale: down ? 0.95 : 1

        Plate { anchors.fill: parent; radius: 16 * tile.u; tone: tile.backgroundColor }
        Cutout { anchors { fill: parent; margins: 6 * tile.u } radius: 11 * tile.u; outline: 2; outlineColor: "#40ffffff"; topColor: "#701d1426"; bottomColor: "#301d1426" }
        Picture { anchors.fill: parent; visible: picture.visible; source: "ui/art/glow"; opacity: 0.4 }
        Picture {
            id: heroic
            anchors { fill: parent; margins: 2 * tile.u }
            source: "ui/art/rays"
            RotationAnimation on rotation { running: heroic.visible; from: 0; to: 360; duration: 9000; loops: Animation.Infinite }
        }
        Cutout { id: chaotic; anchors { fill: parent; margins: 3 * tile.u } radius: 14 * tile.u; outline: 4 * tile.u; outlineColor: "#ff5ad8" }
        Picture { id: picture; x: 16 * tile.u; y: 13 * tile.u; width: 68 * tile.u; height: width }
        Plate {
            id: attribute
            x: -4 * tile.u; y: x; width: 30 * tile.u; height: width; radius: width / 2
            outline: 2
            tone: Theme.plum

            Picture { id: attributeIcon; anchors { fill: parent; margins: 4 * tile.u } }
        }
        InventoryItemFrameLevelModule {
            id: level
            // Over the shade and the emblems that the emblems switch lays on the picture.
            z: 1
            levelLabel: levelText

            Caption { id: levelText; x: 90 * tile.u - width; y: 6 * tile.u; size: Math.max(14, Math.round(13 * tile.u)) }
        }
        InventoryItemFrameTierModule {
            id: tier
            starsList: [star1, star2, star3, star4, star5]

            // Five side by side still fit inside the frame's edge.
            Row {
                x: (tile.size - width) / 2
                y: 78 * tile.u

                Icon { id: star1; name: "star"; size: 19 * tile.u; visible: false }
                Icon { id: star2; name: "star"; size: 19 * tile.u; visible: false }
                Icon { id: star3; name: "star"; size: 19 * tile.u; visible: false }
                Icon { id: star4; name: "star"; size: 19 * tile.u; visible: false }
                Icon { id: star5; name: "star"; size: 19 * tile.u; visible: false }
            }
        }
        InventoryItemFrameRarityModule {
            id: special
            visible: false

            Icon { x: -3 * tile.u; y: 54 * tile.u; name: "crown"; size: 28 * tile.u }
        }
        InventoryItemFrameBlockerModule {
            id: blocker
            anchors.fill: parent
            visible: false

            Rectangle { anchors.fill: parent; radius: 16 * tile.u; color: Theme.ink; opacity: 0.65 }
        }
        InventoryItemFrameOverlaysGraphics {
            id: overlays
            anchors.fill: parent
            overlayBackground: shade
            emblemContainer: emblems
            lockObject: lock
            checkObject: check
            alertObject: alert

            Rectangle { id: shade; anchors.fill: parent; visible: false; radius: 16 * tile.u; color: Theme.ink; opacity: 0.6 }
            InventoryItemFrameEmblemsModule {
                id: emblems
                anchors.fill: parent
                visible: false
                emblemIcons: [emblem1, emblem2, emblem3, emblem4]

                // Between the level and the stars, clear of both.
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 52 * tile.u - height / 2
                    columns: 2

                    Icon { id: emblem1; size: 30 * tile.u }
                    Icon { id: emblem2; size: 30 * tile.u }
                    Icon { id: emblem3; size: 30 * tile.u }
                    Icon { id: emblem4; size: 30 * tile.u }
                }
            }
            Icon { id: lock; anchors.centerIn: parent; visible: false; name: "ui/art/padlock"; size: 50 * tile.u }
            Icon { id: check; anchors.centerIn: parent; visible: false; name: "check"; size: 56 * tile.u }
            // The item could be merged now.
            Plate {
                id: alert
                x: 76 * tile.u; y: 26 * tile.u; width: 28 * tile.u; height: width; radius: width / 2
                visible: false
                outline: 2
                tone: Theme.purple

                Icon { anchors.centerIn: parent; name: "anvil"; size: 20 * tile.u }
            }
        }
        InventoryItemFrameNewNotificationModule {
            id: newBadge
            visible: false

            // Above the level, which it would otherwise cover in a longer language.
            Badge { x: (tile.size - width) / 2 + 4; y: -22; key: "ui.new" }
        }
        InventoryItemFrameUpgradeNotificationModule {
            id: upgradeBadge
            visible: false

            Plate {
                x: 76 * tile.u; y: 56 * tile.u; width: 28 * tile.u; height: width; radius: width / 2
                outline: 2
                tone: Theme.green

                Icon { anchors.centerIn: parent; name: "arrow_up"; size: 20 * tile.u }
            }
        }
        InventoryItemFrameRecommendedNotificationModule {
            id: recommendedBadge
            visible: false

            Badge { x: 78 * tile.u; y: 56 * tile.u; text: "!"; tone: Theme.gold }
        }
    }
}
