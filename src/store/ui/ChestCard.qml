import QtQuick
import Vellmoor

// A chest of the furthest world reached, for a key, coins or crystals.
ProductController {
    id: card

    // The picture of the key that opens it.
    property string keyIcon: "ui/art/key_common"

    height: 300
    productTitle: face.title
    productIcon: face.picture
    notSetupObject: face.waiting
    informationModules: [info]
    transactionModules: [key, sc, hc]
    rewardModule: reward
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: Theme.red
        pictureSize: 104

        PriceButton { id: buyKey; objectName: "buyKey"; tone: Theme.gold; icon: card.keyIcon }
        PriceButton { id: buySc; objectName: "buySc"; icon: "ui/art/coin" }
        PriceButton { id: buyHc; objectName: "buyHc"; icon: "ui/art/gem" }
    }

    IconButton { id: infoButton; objectName: "info"; x: parent.width - 42; y: 38; size: 36; icon: "info" }

    ChestInfoActionInformationModule { id: info; button: infoButton; prioritizedTransactions: [key, sc, hc] }
    ChestKeyTransactionModule { id: key; hideIfNoPriceOfType: true; transactButton: buyKey; priceLabel: buyKey.label }
    SoftCurrencyPaymentTransactionModule { id: sc; hideIfNoPriceOfType: true; transactButton: buySc; priceLabel: buySc.label }
    HardCurrencyPaymentTransactionModule { id: hc; hideIfNoPriceOfType: true; transactButton: buyHc; priceLabel: buyHc.label }
    ChestRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
