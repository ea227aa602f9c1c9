import QtQuick
import Vellmoor

// A chest of the furthest world reached, for coins, crystals, a key, or free a day.
ProductController {
    id: card

    height: 300
    productTitle: face.title
    productIcon: face.picture
    notSetupObject: face.waiting
    transactionModules: [key, free, sc, hc]
    rewardModule: reward
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: Theme.red
        pictureSize: 104

        PriceButton { id: buyKey; objectName: "buyKey"; tone: Theme.gold }
        PriceButton {
            id: claim
            objectName: "claim"
            tone: Theme.purple

            Icon { id: adIcon; x: 8; y: 8; size: 32; name: "ad" }
            Icon { id: trinketIcon; x: 6; y: 6; size: 36; name: "store/art/trinket_opening" }
        }
        Item {
            id: timerHolder
            width: parent.width
            height: 48
            visible: false

            Pill { anchors.fill: parent }
            Caption { id: timerText; anchors.fill: parent; anchors.margins: 6; size: 16; wrap: false }
        }
        PriceButton { id: buySc; objectName: "buySc"; icon: "ui/art/coin" }
        PriceButton { id: buyHc; objectName: "buyHc"; icon: "ui/art/gem" }
    }
    IconButton { id: infoButton; objectName: "info"; x: parent.width - 40; y: 36; size: 34; icon: "info" }
    Badge { id: alert; x: parent.width - 20; y: -10; text: "!" }

    ChestKeyTransactionModule { id: key; hideIfNoPriceOfType: true; transactButton: buyKey; priceLabel: buyKey.label }
    TimedRewardAdTransactionModule {
        id: free
        hideIfNoPriceOfType: true
        transactButton: claim
        priceLabel: claim.label
        adIcon: adIcon
        trinketIcon: trinketIcon
    }
    SoftCurrencyPaymentTransactionModule { id: sc; hideIfNoPriceOfType: true; transactButton: buySc; priceLabel: buySc.label }
    HardCurrencyPaymentTransactionModule { id: hc; hideIfNoPriceOfType: true; transactButton: buyHc; priceLabel: buyHc.label }
    ChestRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
