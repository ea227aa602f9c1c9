import QtQuick
import Vellmoor

// Short of coins: the smallest pack that covers it, for crystals.
NotEnoughScGraphics {
    frame: frame
    productController: card
    hintLabel: hint
    hintLocale: "store.not_enough_sc_hint"
    dynamicProducts: ["store/products/ScPack1", "store/products/ScPack2", "store/products/ScPack3",
        "store/products/ScPack4", "store/products/ScPack5"]

    DialogFrame {
        id: frame
        titleKey: "store.not_enough_sc_title"
        tone: Theme.gold

        Body { id: hint; width: parent.width; size: 22 }
        ShortageCoinCard { id: card; anchors.horizontalCenter: parent.horizontalCenter; width: 220 }
    }
}
