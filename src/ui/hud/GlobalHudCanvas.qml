import QtQuick
import Vellmoor

GlobalHudElementsGraphics {
    width: 540
    height: 960
    walletSetups: [coins, gems, energy]
    centerPositionReference: centre
    heroSelectionButton: hero

    Item { id: centre; anchors.centerIn: parent }

    HeroSelectionButton { id: hero; x: 10; y: 8; visible: false }

    // The wallets that are shown keep to the right edge.
    Row {
        anchors { right: parent.right; rightMargin: 12 }
        y: 18
        spacing: 8

        HudWallet {
            id: coins
            icon: "ui/art/coin"
            tag: "SoftCurrencyWallet"
            section: "SoftCurrencySection"
            spawner: coinSpawner
            holderGraphics: coinHolder

            CurrencyHolderGraphics { id: coinHolder; currencyType: "SoftCurrency"; amountLabel: coins.label }
        }
        HudWallet {
            id: gems
            icon: "ui/art/gem"
            tag: "HardCurrencyWallet"
            section: "HardCurrencySection"
            spawner: gemSpawner
            holderGraphics: gemHolder

            CurrencyHolderGraphics { id: gemHolder; currencyType: "HardCurrency"; amountLabel: gems.label }
        }
        HudWallet {
            id: energy
            icon: "ui/art/energy"
            tag: "EnergyWallet"
            spawner: energySpawner
            holderGraphics: energyHolder

            EnergyHolderGraphics {
                id: energyHolder
                currencyType: "Energy"
                amountLabel: energy.label
                timerLabel: refillTimer
                sliderObject: energyBar
            }
            ProgressBar { id: energyBar; x: 40; y: 34; width: 86; height: 12; tone: Theme.blue }
            Caption { id: refillTimer; x: 30; y: 46; width: 106; height: 20; size: 15; wrap: false }
        }
    }

    CurrencyToHolderSpawnerGraphics { id: coinSpawner; coinTemplate: CurrencyToken {} }
    CurrencyToHolderSpawnerGraphics {
        id: gemSpawner
        sound: "Crystal"
        coinTemplate: CurrencyGemGraphics {
            width: 44
            height: 44
            currencyImage: gem
            delayAfterAnimation: 0.1

            Picture { id: gem; anchors.fill: parent; source: "ui/art/gem"; oversampling: 1.2 }
        }
    }
    CurrencyToHolderSpawnerGraphics { id: energySpawner; coinTemplate: CurrencyToken { source: "ui/art/energy" } }
}
