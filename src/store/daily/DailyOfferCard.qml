import QtQuick
import Vellmoor

// A daily offer: its face, the payment it takes, and the check once it has been bought today. Each reward kind
// adds its reward module.
ProductController {
    id: card

    width: 160
    height: 250
    offerLocation: "DailyStore"
    productTitle: face.title
    productRewardValue: face.amount
    productIcon: face.picture
    notSetupObject: face.waiting
    visibilityModules: [check]
    transactionModules: [hc, sc, ad]
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: Theme.green
        pictureSize: 84

        PriceButton { id: buyHc; objectName: "dailyBuyHc"; icon: "ui/art/gem" }
        PriceButton { id: buySc; objectName: "dailyBuySc"; icon: "ui/art/coin" }
        PriceButton {
            id: watch
            objectName: "dailyWatch"
            tone: Theme.purple

            Icon { id: adIcon; x: 8; y: 8; size: 32; name: "ad" }
            Icon { id: trinketIcon; x: 6; y: 6; size: 36; name: "store/art/trinket_opening" }
        }
    }
    Item {
        id: bought
        objectName: "dailyBought"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; anchors.margins: 3; radius: Theme.radius; color: Theme.ink; opacity: 0.55 }
        Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -18; name: "check"; size: 72; tint: Theme.green }
        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            width: parent.width - 16
            size: 20
            key: "store.bought"
        }
    }

    CompletedCheckVisibilityModule { id: check; checkToShow: bought }
    HardCurrencyPaymentTransactionModule { id: hc; hideIfNoPriceOfType: true; transactButton: buyHc; priceLabel: buyHc.label }
    SoftCurrencyPaymentTransactionModule { id: sc; hideIfNoPriceOfType: true; transactButton: buySc; priceLabel: buySc.label }
    AdTransactionModule {
        id: ad
        hideIfNoPriceOfType: true
        transactButton: watch
        priceLabel: watch.label
        adIcon: adIcon
        trinketIcon: trinketIcon
    }
    ProductQuestRaiseModule { id: quests }
}
