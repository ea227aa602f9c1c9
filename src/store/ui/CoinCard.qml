import QtQuick
import Vellmoor

// Coins for crystals.
ProductController {
    id: card

    height: 232
    productTitle: face.title
    productRewardValue: face.amount
    productIcon: face.picture
    notSetupObject: face.waiting
    transactionModules: [hc]
    rewardModule: reward
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: Theme.gold

        PriceButton { id: buyHc; objectName: "buyHc"; icon: "ui/art/gem" }
    }

    HardCurrencyPaymentTransactionModule { id: hc; transactButton: buyHc; priceLabel: buyHc.label }
    SoftCurrencyRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
