import QtQuick
import Vellmoor

// A keepsake bought once for real money; once owned, its card says so.
ProductController {
    id: card

    property bool wide: false

    height: wide ? 262 : 232
    productTitle: face.title
    productDescription: description
    productIcon: face.picture
    notSetupObject: face.waiting
    visibilityModules: [owned, discount]
    informationModules: [info]
    transactionModules: [iap]
    rewardModule: reward
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: card.wide ? Theme.purple : Theme.plum
        pictureSize: card.wide ? 84 : 96

        Item {
            width: parent.width
            height: 48

            PriceButton { id: buy; objectName: "buy" }
            Item {
                id: check
                anchors.fill: parent
                visible: false

                // Opaque, so that no price shows through.
                Plate { anchors.fill: parent; tone: Theme.dark(Theme.panel); radius: 14 }
                Row {
                    anchors.centerIn: parent
                    spacing: 6

                    Icon { size: 30; name: "check"; tint: "#9dff8a" }
                    Caption { height: 30; maxWidth: card.width - 70; size: 18; key: "store.owned"; wrap: false }
                }
            }
        }
    }
    Body {
        id: description
        x: 12
        y: 156
        width: parent.width - 24
        height: 44
        size: 15
        visible: card.wide
    }
    IconButton { id: infoButton; objectName: "info"; x: parent.width - 42; y: 38; size: 36; icon: "info" }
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

    TrinketCheckVisibilityModule { id: owned; purchaseButtonToInactivate: buy; buttonToHide: buy; checkToShow: check }
    IapDiscountLabelVisibilityModule { id: discount; format: "-{0}%"; rootObject: discountHolder; discountLabel: discountText }
    TrinketInfoActionInformationModule { id: info; button: infoButton; prioritizedTransactions: [iap] }
    IapTransactionModule { id: iap; transactButton: buy; priceLabel: buy.label }
    IAPProductRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
