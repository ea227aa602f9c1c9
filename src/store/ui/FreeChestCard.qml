import QtQuick
import Vellmoor

// A free chest of the furthest world reached, once a day, for an advert or with the Trinket of Opening.
ProductController {
    id: card

    height: 300
    productTitle: face.title
    productIcon: face.picture
    notSetupObject: face.waiting
    visibilityModules: [timer]
    informationModules: [info]
    transactionModules: [free]
    rewardModule: reward
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: Theme.green
        pictureSize: 104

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
    IconButton { id: infoButton; objectName: "info"; x: parent.width - 42; y: 38; size: 36; icon: "info" }
    Badge { id: alert; x: parent.width - 20; y: -10; text: "!" }

    TimedRewardVisibilityModule {
        id: timer
        timerLabelObj: timerHolder
        timerLabel: timerText
        availableClaimsObj: claimsHolder
        availableClaimsLabel: claimsText
        notification: alert
    }
    ChestInfoActionInformationModule { id: info; button: infoButton; prioritizedTransactions: [free] }
    TimedRewardAdTransactionModule {
        id: free
        transactButton: claim
        priceLabel: claim.label
        adIcon: adIcon
        trinketIcon: trinketIcon
    }
    ChestRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
