import QtQuick
import Vellmoor

// Short of crystals: the smallest pack that covers it, for real money.
NotEnoughHcGraphics {
    frame: frame
    productController: card
    hintLabel: hint
    hintLocale: "store.not_enough_hc_hint"
    dynamicProducts: ["store/products/HcPack1", "store/products/HcPack2", "store/products/HcPack3",
        "store/products/HcPack4", "store/products/HcPack5", "store/products/HcPack6"]

    DialogFrame {
        id: frame
        titleKey: "store.not_enough_hc_title"
        tone: Theme.blue

        Body { id: hint; width: parent.width; size: 22 }
        CrystalCard { id: card; anchors.horizontalCenter: parent.horizontalCenter; width: 220 }
    }
}
