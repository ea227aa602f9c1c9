import QtQuick
import Vellmoor

PopupWinRewardGraphics {
    width: 540
    height: 960
    frame: frame
    payout: payout
    earnedSoftCurrency: coins
    earnedCardPack: pack
    boostEarningsHolder: offer
    adText: adText
    upgradeText: giftText
    boostEarningsButton: boostButton
    buyGiftButton: buyGiftButton
    useGiftButton: useGiftButton
    collectEarningsButton: collectButton
    productArchive: "store/products"
    productName: "GiftOfAbundance"

    MomentFrame {
        id: frame
        ambience: "fireflies"
        celebrates: true

        Sunburst { x: 270; y: 200; size: 520 }
        PopIn { x: 145; y: 36; width: 250; height: 317; delay: 0.1; transformOrigin: Item.Bottom; HeroPose { width: 250 } }
        Panel { x: 34; y: 322; width: 472; height: offer.visible ? 494 : 326 }
        PopIn { x: 70; y: 288; width: 400; height: 72; fromScale: 1.8; Banner { anchors.fill: parent; key: "win_reward_title" } }
        PopIn {
            x: pack.visible ? 66 : 180
            y: 380
            width: 180
            height: 236
            delay: 0.2

            Picture { x: -10; y: -10; width: 200; height: 200; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.5 }
            Picture { x: 15; y: 0; width: 150; height: 150; source: "ui/art/coin_pile" }
            SoftCurrencyReward { id: coins; anchors.horizontalCenter: parent.horizontalCenter; y: 146 }
            Title { y: 200; width: parent.width; height: 36; size: 24; key: "win_reward_coins" }
        }
        PopIn {
            x: 300
            y: 380
            width: 150
            height: 236
            delay: 0.35

            CardPack { id: pack; anchors.fill: parent }
        }
        Well {
            id: offer
            x: 58
            y: 634
            width: 424
            height: 158

            Body { id: adText; x: 20; y: 12; width: 384; height: 56; key: "win_reward_ad_text" }
            Body { id: giftText; anchors.fill: adText; key: "win_reward_gift_text" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 78
                spacing: Theme.gap

                TextButton { id: boostButton; width: 196; key: "win_reward_boost"; icon: "ad"; tone: Theme.green }
                TextButton { id: buyGiftButton; width: 188; key: "win_reward_buy_gift"; icon: "store/art/gift_abundance"; tone: Theme.purple }
                TextButton { id: useGiftButton; width: 290; key: "win_reward_use_gift"; icon: "store/art/gift_abundance"; tone: Theme.green }
            }
        }
        TextButton {
            id: collectButton
            x: 130
            y: offer.visible ? 840 : 672
            width: 280
            height: 82
            key: "win_reward_collect"
        }
        CoinPayout { id: payout }
    }
}
