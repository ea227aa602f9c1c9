import QtQuick
import Vellmoor

// A free purse of coins, a few times a day, for an advert or with the Trinket of Opening.
ProductController {
    id: card

    height: 232
    productTitle: face.title
    productRewardValue: face.amount
    productIcon: face.picture
    notSetupObject: face.waiting
    visibilityModules: [timer]
    transactionModules: [free]
    rewardModule: reward
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: Theme.green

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
    }
    Item {
        id: claimsHolder
        x: -8
        y: -14
        width: 42
        height: 28

        Pill { anchors.fill: parent }
        Caption { id: claimsText; anchors.fill: parent; anchors.margins: 3; size: 15; wrap: false }
    }
    Badge { id: alert; x: parent.width - 20; y: -10; text: "!" }

    TimedRewardVisibilityModule {
        id: timer
        timerLabelObj: timerHolder
        timerLabel: timerText
        availableClaimsObj: claimsHolder
        availableClaimsLabel: claimsText
        notification: alert
    }
    TimedRewardAdTransactionModule {
        id: free
        transactButton: claim
        priceLabel: claim.label
        adIcon: adIcon
        trinketIcon: trinketIcon
    }
    SoftCurrencyRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
