import QtQuick
import Vellmoor

// A bundle of chests of one world, on a page of its own.
ProductController {
    id: card

    width: 500
    height: 290
    productTitle: title
    productDescription: world
    productIcon: preview
    notSetupObject: waiting
    visibilityModules: [discount]
    informationModules: [info]
    transactionModules: [multi]
    rewardModule: reward
    questRaiseModule: quests

    Plate { anchors.fill: parent; tone: Theme.plum; outline: 3; outlineColor: Theme.ink }
    Well { x: 10; y: 10; width: parent.width - 20; height: 196 }
    Picture { id: preview; x: 14; y: 14; width: 240; height: 188 }
    Picture { x: 250; y: 40; width: 200; height: 200; source: "ui/art/rays"; tint: Theme.gold; opacity: 0.35 }
    Picture { x: 278; y: 40; width: 150; height: 140; source: "ui/art/chest_golden_closed" }
    Caption { x: 370; y: 150; width: 110; height: 48; size: 34; color: Theme.gold; text: "×10"; wrap: false }
    Title { id: title; x: 16; y: 212; width: 290; height: 36; size: 26; align: Qt.AlignLeft; wrap: false }
    Caption { id: world; x: 16; y: 248; width: 290; height: 30; size: 17; color: Theme.muted; align: Qt.AlignLeft }
    PriceButton { id: buy; objectName: "buy"; x: 316; y: 220; width: 170; height: 56; icon: "ui/art/gem" }
    IconButton { id: infoButton; objectName: "info"; x: 20; y: 18; size: 40; icon: "info" }
    Item {
        id: discountHolder
        x: parent.width - 90
        y: -10
        width: 96
        height: 34
        visible: false

        Banner { anchors.fill: parent; tone: Theme.red }
        Caption { id: discountText; anchors.fill: parent; anchors.margins: 4; size: 16; wrap: false }
    }
    Item {
        id: waiting
        anchors.fill: parent

        Rectangle { anchors.fill: parent; anchors.margins: 3; radius: Theme.radius; color: Theme.ink; opacity: 0.45 }
    }

    ProductConfigDiscountLabelVisibilityModule { id: discount; format: "-{0}%"; rootObject: discountHolder; discountLabel: discountText }
    ChestInfoActionInformationModule { id: info; button: infoButton; prioritizedTransactions: [multi] }
    MultiOfferHardCurrencyTransactionModule {
        id: multi
        transactButton: buy
        priceLabel: buy.label
        hcTransactionModule: hc
    }
    HardCurrencyPaymentTransactionModule { id: hc; hideIfNoPriceOfType: true; transactButton: hidden; hasLabel: false }
    Button { id: hidden; visible: false }
    ChestRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
