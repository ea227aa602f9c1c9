import QtQuick
import Vellmoor

// A pack of crystals for real money.
ProductController {
    id: card

    height: 232
    productTitle: face.title
    productRewardValue: face.amount
    productIcon: face.picture
    notSetupObject: face.waiting
    visibilityModules: [discount]
    transactionModules: [iap]
    rewardModule: reward
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: Theme.blue

        PriceButton { id: buy; objectName: "buy" }
    }
    Item {
        id: discountHolder
        x: parent.width - 58
        y: -8
        width: 64
        height: 30
        visible: false

        Pill { anchors.fill: parent }
        Caption { id: discountText; anchors.fill: parent; anchors.margins: 3; size: 15; color: Theme.gold; wrap: false }
    }

    IapDiscountLabelVisibilityModule { id: discount; format: "-{0}%"; rootObject: discountHolder; discountLabel: discountText }
    IapTransactionModule { id: iap; transactButton: buy; priceLabel: buy.label }
    IAPProductRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
