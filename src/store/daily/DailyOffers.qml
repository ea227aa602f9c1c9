import QtQuick
import Vellmoor

// The offers of the day, three to a row, with the time left until they change.
DailyProductsSetterGraphics {
    id: daily

    width: 540
    height: column.height
    rowParents: [firstRow, secondRow]
    preExistingSpacersToDeactivate: [placeholder]
    countdownLabelGraphics: countdown
    emptySlotTemplate: emptySlot
    controllerTemplates: [coins, crystals, keys, tokens, chest, patrol]

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Caption { anchors.verticalCenter: parent.verticalCenter; width: 220; size: 18; key: "daily.refresh_in"; align: Qt.AlignRight | Qt.AlignVCenter }
            CountdownLabel { id: countdown; objectName: "dailyCountdown"; anchors.verticalCenter: parent.verticalCenter; timeFormatter: "Clock"; size: 20 }
        }
        Row { id: firstRow; spacing: 10 }
        Row { id: secondRow; spacing: 10 }
        Item {
            id: placeholder
            width: 500
            height: 250

            Plate { anchors.fill: parent; tone: Theme.panel; opacity: 0.4 }
        }
    }

    Component {
        id: emptySlot

        Item {
            width: 160
            height: 250

            Plate { anchors.fill: parent; tone: Theme.panel; opacity: 0.45 }
            Caption { anchors.centerIn: parent; width: parent.width - 16; size: 18; color: Theme.muted; key: "daily.sold_out" }
        }
    }

    ControllerTemplateByRewardType {
        id: coins
        rewardType: "Currency"
        currencyCredit: "SoftCurrency"
        productControllerTemplate: Component { DailyOfferCard { rewardModule: reward; SoftCurrencyRewardModule { id: reward } } }
    }
    ControllerTemplateByRewardType {
        id: crystals
        rewardType: "Currency"
        currencyCredit: "HardCurrency"
        productControllerTemplate: Component { DailyOfferCard { rewardModule: reward; HardCurrencyRewardModule { id: reward } } }
    }
    ControllerTemplateByRewardType {
        id: keys
        rewardType: "ChestKey"
        productControllerTemplate: Component { DailyOfferCard { rewardModule: reward; ChestKeyRewardModule { id: reward } } }
    }
    ControllerTemplateByRewardType {
        id: tokens
        rewardType: "EquipToken"
        productControllerTemplate: Component { DailyOfferCard { rewardModule: reward; EquipTokenRewardModule { id: reward } } }
    }
    ControllerTemplateByRewardType {
        id: chest
        rewardType: "Chest"
        productControllerTemplate: Component { DailyOfferCard { rewardModule: reward; ChestRewardModule { id: reward } } }
    }
    ControllerTemplateByRewardType {
        id: patrol
        rewardType: "PatrolReward"
        productControllerTemplate: Component { DailyOfferCard { rewardModule: reward; PatrolGenericRewardModule { id: reward } } }
    }
}
