import QtQuick
import Vellmoor

PopupChooseCardGraphics {
    width: 540
    height: 960
    frame: frame
    places: [leftCard, middleCard, rightCard]
    deckGraphics: deck
    deckButton: deckButton
    skipButton: skipButton
    payout: payout
    cardPackImage: packImage

    component Place: OfferedCard { y: 388; pack: Qt.point(270, 170); pile: Qt.point(70, 756) }

    MomentFrame {
        id: frame
        ambience: "stars"
        openingSeconds: 0.8

        Item {
            y: 56

            Sunburst { x: 270; y: 180; size: 460 }
            Picture { id: packImage; x: 195; y: 66; width: 150; height: 210; rotation: -6 }
            Panel { x: 4; y: 286; width: 532; height: 532 }
            Banner { x: 60; y: 256; width: 420; height: 66; key: "choose_card_title" }
            Body { x: 30; y: 336; width: 480; height: 32; key: "choose_card_text" }
            Button {
                id: deckButton
                x: 36
                y: 722
                width: 214
                height: 68
                scale: down ? 0.95 : 1

                Pill { anchors.fill: parent; opacity: deckButton.lit ? 1 : 0.7 }
                CardPile { id: deck; x: 4; y: 4; width: 60; height: 60 }
                Body { x: 76; y: 4; width: 130; height: 60; align: Qt.AlignLeft; key: "choose_card_deck" }
            }
            TextButton { id: skipButton; x: 266; y: 724; width: 242; height: 64; tone: Theme.purple }
            Place { id: leftCard; x: 22; delay: 0.15 }
            Place { id: middleCard; x: 190; delay: 0.27 }
            Place { id: rightCard; x: 358; delay: 0.39 }
        }
        CoinPayout { id: payout }
    }
}
