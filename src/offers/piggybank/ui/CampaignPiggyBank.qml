import QtQuick
import Vellmoor

// The piggy bank's corner of the campaign screen, and the crystals of the last run that fly into it from the middle
// of the screen.
PiggyBankCampaignScreenGraphics {
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    piggyBankAccessButton: button
    piggyPointsCurrencyToHolderSpawner: spawner

    PiggyBankAccessButton { id: button }
    CurrencyToHolderSpawnerGraphics {
        id: spawner
        x: 258
        y: -288
        sound: "Crystal"
        delayBetween: 0.05
        coinTemplate: CurrencyGemGraphics {
            width: 40
            height: 40
            currencyImage: gem
            delayAfterAnimation: 0.1

            Picture { id: gem; anchors.fill: parent; source: "ui/art/gem"; oversampling: 1.2 }
        }
    }
}
