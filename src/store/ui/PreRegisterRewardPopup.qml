import QtQuick
import Vellmoor

// The welcome gift of a player who signed up early: coins that fly to the purse, then a chest.
PreRegisterRewardPopupGraphics {
    frame: frame
    currencyHolder: purse
    currencyToHolderSpawner: spawner
    toHideBeforeChest: [gift]
    claimButton: claim
    rewardAmountLabel: amount

    DialogFrame {
        id: frame
        titleKey: "store.preregister_title"
        tone: Theme.gold

        Body { width: parent.width; size: 22; key: "store.preregister_text" }
        Item {
            id: gift
            width: parent.width
            height: 190

            Picture { anchors.centerIn: parent; width: 240; height: 240; source: "ui/art/rays"; tint: Theme.gold; opacity: 0.4 }
            Picture { x: parent.width / 2 - 150; y: 30; width: 140; height: 140; source: "ui/art/coin_pile" }
            Picture { x: parent.width / 2 + 10; y: 30; width: 140; height: 140; source: "ui/art/chest_golden_closed" }
            Caption { id: amount; x: parent.width / 2 - 150; y: 150; width: 140; size: 26; color: Theme.gold }
        }
        // What the pill counts: the coins fly into it.
        Caption { width: parent.width; size: 18; color: Theme.muted; key: "store.preregister_purse" }
        CurrencyHolderGraphics {
            id: purse
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170
            height: 46
            autoUpdate: false
            amountLabel: wallet.label

            Wallet { id: wallet; anchors.fill: parent; icon: "ui/art/coin" }
        }
        TextButton { id: claim; objectName: "claimPreRegister"; anchors.horizontalCenter: parent.horizontalCenter; key: "store.preregister_claim" }
    }
    CurrencyToHolderSpawnerGraphics { id: spawner; coinTemplate: Component { CurrencyToken {} } }
}
