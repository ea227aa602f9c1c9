import QtQuick
import Vellmoor

// The testers' currency popup: each button earns its amount and flies the tokens to the wallet above it.
CurrencyToHudTestPopupGraphics {
    frame: frame
    closeButton: frame.closeButton
    outsideCloseButton: frame.outsideButton
    scSetup: soft
    hcSetup: hard

    PopupFrame {
        id: frame
        titleKey: "qa.currency_popup.title"
        contentHeight: 250

        Body { id: hint; width: parent.width; key: "qa.currency_popup.hint" }
        Row {
            y: hint.height + Theme.margin
            width: parent.width
            spacing: Theme.gap * 2

            CurrencySetup {
                id: soft
                width: (parent.width - parent.spacing) / 2
                height: 150
                credit: "SoftCurrency"
                quantity: 100
                holder: softHolder
                spawner: softSpawner
                earnButton: earnSoft

                CurrencyHolderGraphics {
                    id: softHolder
                    objectName: "softWallet"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 170
                    height: 46
                    currencyType: "SoftCurrency"
                    autoUpdate: false
                    amountLabel: softWallet.label

                    Wallet { id: softWallet; anchors.fill: parent; icon: "ui/art/coin" }
                }
                TextButton {
                    id: earnSoft
                    objectName: "earnSoftCurrency"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: parent.width
                    key: "qa.currency_popup.earn_soft"
                    icon: "ui/art/coin"
                    tone: Theme.gold
                }
                CurrencyToHolderSpawnerGraphics {
                    id: softSpawner
                    anchors.centerIn: earnSoft
                    coinTemplate: Component { CurrencyToken {} }
                }
            }
            CurrencySetup {
                id: hard
                width: (parent.width - parent.spacing) / 2
                height: 150
                credit: "HardCurrency"
                quantity: 100
                holder: hardHolder
                spawner: hardSpawner
                earnButton: earnHard

                CurrencyHolderGraphics {
                    id: hardHolder
                    objectName: "hardWallet"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 170
                    height: 46
                    currencyType: "HardCurrency"
                    autoUpdate: false
                    amountLabel: hardWallet.label

                    Wallet { id: hardWallet; anchors.fill: parent; icon: "ui/art/gem" }
                }
                TextButton {
                    id: earnHard
                    objectName: "earnHardCurrency"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: parent.width
                    key: "qa.currency_popup.earn_hard"
                    icon: "ui/art/gem"
                    tone: Theme.purple
                }
                CurrencyToHolderSpawnerGraphics {
                    id: hardSpawner
                    anchors.centerIn: earnHard
                    sound: "Crystal"
                    coinTemplate: Component {
                        CurrencyGemGraphics {
                            width: 44
                            height: 44
                            currencyImage: gem
                            delayAfterAnimation: 0.1

                            Picture { id: gem; anchors.fill: parent; source: "ui/art/gem"; oversampling: 1.2 }
                        }
                    }
                }
            }
        }
    }
}
