import QtQuick
import Vellmoor

CoinPayoutGraphics {
    width: 540
    height: 76
    currencyHolder: purse
    currencyToHolderSpawner: spawner
    emblem: greed
    emblemSprite: greedPicture
    emblemAnimator: animator

    CurrencyHolderGraphics {
        id: purse
        x: 380
        y: 16
        width: 146
        height: 46
        autoUpdate: false
        amountLabel: wallet.label

        Wallet { id: wallet; anchors.fill: parent; icon: "ui/art/coin" }
    }
    Plate {
        id: greed
        x: 474
        y: 70
        width: 52
        height: 52
        radius: 26
        tone: Theme.plum

        Picture { id: greedPicture; anchors { fill: parent; margins: 7 } oversampling: 1.5 }
    }
    CurrencyToHolderSpawnerGraphics { id: spawner; coinTemplate: Component { CurrencyToken {} } }
    Animator {
        id: animator

        Clip { name: "Emblem_active"; length: 0.5; Track { target: greed; property: "scale"; keys: [0, 1, 0.3, 1.5, 1, 1] } }
    }
}
