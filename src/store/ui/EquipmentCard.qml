import QtQuick
import Vellmoor

// A piece of equipment, shown as the inventory shows it, for coins or crystals.
EquipmentProductController {
    id: card

    height: 232
    productTitle: face.title
    productIcon: face.picture
    notSetupObject: face.waiting
    iconObjectToBeDisabled: face.picture
    equipIconAssembler: assembler
    transactionModules: [sc, hc]
    rewardModule: reward
    questRaiseModule: quests

    StoreCardFace {
        id: face
        anchors.fill: parent
        tone: Theme.purple

        PriceButton { id: buySc; objectName: "buySc"; icon: "ui/art/coin" }
        PriceButton { id: buyHc; objectName: "buyHc"; icon: "ui/art/gem" }
    }
    StoreEquipIconAssembler {
        id: assembler
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 96
        height: 96
        itemFrameController: tile

        ItemFrame { id: tile; size: 96; badges: true }
    }

    SoftCurrencyPaymentTransactionModule { id: sc; hideIfNoPriceOfType: true; transactButton: buySc; priceLabel: buySc.label }
    HardCurrencyPaymentTransactionModule { id: hc; hideIfNoPriceOfType: true; transactButton: buyHc; priceLabel: buyHc.label }
    EquipRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
}
