import QtQuick
import Vellmoor

PurchaseCardsPopupGraphics {
    deckViewerGraphics: scene
    adsButton: watchAd
    giftButton: takeGift
    merchant: scene.host

    CardEventScene {
        id: scene
        backdrop: "run/events/shop"
        backdropY: -170
        hostSource: "run/events/merchant"
        tone: Theme.red
        previews: 0
        headroom: 66
        actionX: watchAd.visible ? 22 : 150
        actionHint: !takeGift.visible

        DeckButton { x: 470; y: 312 }
        TextButton { id: watchAd; x: 278; y: 884; width: 240; icon: "ad"; key: "ui.free"; tone: Theme.blue; visible: false }
        TextButton { id: takeGift; x: 150; y: 884; width: 240; icon: "store/art/gift_abundance"; key: "ui.free"; visible: false }
    }
}
