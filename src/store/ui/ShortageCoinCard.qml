import QtQuick
import Vellmoor

// A pack of coins for crystals, in a shortage popup: lacking the crystals too hands over to the crystal shortage
// rather than to the store.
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

    HardCurrencyPaymentTransactionModule { id: hc; canRedirectToStore: false; transactButton: buyHc; priceLabel: buyHc.label }
    SoftCurrencyRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
