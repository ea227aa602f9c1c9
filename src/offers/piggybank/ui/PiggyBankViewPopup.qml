import QtQuick
import Vellmoor

// The piggy bank of the active level: its scene with the bank standing in it, what the crystals are worth, the bar
// from the level's start to its top, and the price. The bank breaks open when it is bought.
PiggyBankViewPopupGraphics {
    frame: frame
    pigIcon: header
    pigFigure: bank
    valueLabel: value
    popupTitleLabel: frame.titleLabel
    popupDescriptionLabel: description
    progressBar: bar
    progressBarStartingPosition: barStart
    progressBarEndingPosition: barEnd
    popupAnimationController: breaking
    hcSpawnPoint: spawnPoint
    buyButton: buy
    buyButtonLabel: buy.label

    PopupFrame {
        id: frame
        objectName: "piggyBankViewFrame"
        tone: Theme.gold
        contentHeight: 540

        Item {
            id: scene
            width: parent.width
            height: 240

            Cutout { anchors.fill: parent; radius: 14; topColor: Theme.well }
            Picture { id: header; anchors { fill: parent; margins: 3 } }
            Picture {
                id: glow
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                width: 300
                height: 230
                source: "ui/art/glow"
                tint: Theme.gold
                opacity: 0
            }
            Figure {
                id: bank
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 220
                height: 190
                fit: true
            }
            Item { id: spawnPoint; x: parent.width / 2; y: 130 }
            Plate {
                id: badge
                x: meaning.x + (meaning.width - width) / 2
                y: 10
                width: 92
                height: 46
                radius: height / 2
                tone: Theme.red

                Title { id: value; objectName: "piggyBankValue"; anchors.centerIn: parent; size: 26; wrap: false }
            }
            // What the badge's figure counts, on a plate of its own: over the art's sparkles a bare line was hard to
            // read.
            Cutout {
                id: meaning
                anchors { right: parent.right; rightMargin: 8; top: badge.bottom; topMargin: 4 }
                width: 128
                height: 64
                radius: 12
                topColor: "#e6261b33"

                Caption {
                    objectName: "piggyBankValueMeaning"
                    anchors.centerIn: parent
                    width: parent.width - 16
                    height: parent.height - 10
                    size: 15
                    key: "piggy_bank.value_meaning"
                }
            }
        }
        Body {
            id: description
            objectName: "piggyBankDescription"
            y: 252
            width: parent.width
            height: 84
        }
        PiggyBankProgressBarGraphics {
            id: bar
            y: 350
            width: parent.width
            height: 84
            minHcLabel: minimum
            currentHcLabel: current.label
            maxHcLabel: maximum
            progressBarFillImage: fill

            IconAmount {
                id: current
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "ui/art/gem"
                size: 30
                label.objectName: "piggyBankPoints"
            }
            Item {
                id: track
                x: 8
                y: 38
                width: parent.width - 16
                height: 24

                Cutout { anchors.fill: parent; radius: height / 2; topColor: "#33243c" }
                Item {
                    id: fill
                    x: Theme.outline
                    y: Theme.outline
                    height: parent.height - 2 * y
                    width: 0

                    Plate {
                        width: Math.max(height, parent.width)
                        height: parent.height
                        radius: height / 2
                        outline: 0
                        tone: Theme.gold
                        visible: parent.width > 0
                    }
                }
            }
            Item { id: barStart; x: track.x + Theme.outline; y: track.y }
            Item { id: barEnd; x: track.x + track.width - Theme.outline; y: track.y }
            Caption { id: minimum; x: track.x; y: 64; width: 120; height: 20; size: 16; color: Theme.muted; align: Qt.AlignLeft; wrap: false }
            Caption { id: maximum; x: track.x + track.width - width; y: 64; width: 120; height: 20; size: 16; color: Theme.muted; align: Qt.AlignRight; wrap: false }
        }
        TextButton {
            id: buy
            objectName: "piggyBankBuy"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 260
            height: 76
            tone: Theme.gold
        }
    }
    Animator {
        id: breaking

        // Whole, cracked, then broken open.
        Clip {
            name: "PiggyBankBreakS"
            length: 2.2
            Cue { at: 0; name: "PiggyBankShake"; onReached: bank.Play("shake") }
            Cue { at: 0.26; name: "PiggyBankCrack"; onReached: bank.Play("crack") }
            Cue { at: 0.46; name: "PiggyBankBreak"; onReached: bank.Play("break") }
            Track { target: bank; property: "scale"; keys: [0, 1, 0.44, 1, 0.52, 1.1, 0.64, 1, 1, 1]; ease: Easing.OutQuad }
            Track { target: glow; property: "opacity"; keys: [0, 0, 0.44, 0, 0.56, 0.9, 1, 0.45] }
            Track { target: badge; property: "opacity"; keys: [0, 1, 0.46, 1, 0.56, 0] }
        }
        Clip {
            name: "PiggyBankBreakM"
            length: 2.5
            Cue { at: 0; name: "PiggyBankShake"; onReached: bank.Play("shake") }
            Cue { at: 0.26; name: "PiggyBankCrack"; onReached: bank.Play("crack") }
            Cue { at: 0.46; name: "PiggyBankBreak"; onReached: bank.Play("break") }
            Track { target: bank; property: "scale"; keys: [0, 1, 0.44, 1, 0.52, 1.16, 0.64, 1, 1, 1]; ease: Easing.OutQuad }
            Track { target: glow; property: "opacity"; keys: [0, 0, 0.44, 0, 0.56, 0.9, 1, 0.45] }
            Track { target: badge; property: "opacity"; keys: [0, 1, 0.46, 1, 0.56, 0] }
        }
        Clip {
            name: "PiggyBankBreakL"
            length: 2.8
            Cue { at: 0; name: "PiggyBankShake"; onReached: bank.Play("shake") }
            Cue { at: 0.26; name: "PiggyBankCrack"; onReached: bank.Play("crack") }
            Cue { at: 0.46; name: "PiggyBankBreak"; onReached: bank.Play("break") }
            Track { target: bank; property: "scale"; keys: [0, 1, 0.44, 1, 0.52, 1.22, 0.64, 1, 1, 1]; ease: Easing.OutQuad }
            Track { target: glow; property: "opacity"; keys: [0, 0, 0.44, 0, 0.56, 0.9, 1, 0.45] }
            Track { target: badge; property: "opacity"; keys: [0, 1, 0.46, 1, 0.56, 0] }
        }
    }
}
