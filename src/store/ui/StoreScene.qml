import QtQuick
import Vellmoor

// The store: one column of sections under the wallets, above the menu bar.
StoreGraphics {
    id: screen

    // A section's ribbon, and below it its cards, which the screen makes a section a frame.
    component Section: Column {
        property alias titleKey: ribbon.key
        property color tone: Theme.red
        property alias cards: loader.sourceComponent
        readonly property alias loader: loader

        width: parent.width
        spacing: 10

        Banner { id: ribbon; x: 22; width: parent.width - 44; height: 54; tone: parent.tone }
        Loader { id: loader; width: parent.width; active: false }
    }

    width: 540
    height: 960
    objectsToHideAllTrinkets: [trinkets]
    transactionFeedback: feedback
    sellingItemsScrollableView: scroll
    trinketsAnchor: trinkets
    hcAnchor: crystals
    scAnchor: coins
    chestsAnchor: chests
    chestBannersAnchor: banners
    dailyOffersAnchor: daily
    sectionContents: [daily.loader, trinkets.loader, crystals.loader, coins.loader, chests.loader, banners.loader]

    // The hub's night without its moon, which peeked out under the section ribbons as the list moved.
    // Under the sections and their dim it would hardly be seen moving, and would have the whole store drawn again
    // many times a second at rest: it stays still, and the store is drawn again only when something on it changes.
    Backdrop { anchors.fill: parent; source: "ui/art/store"; still: true }
    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.35 }

    Title { x: 20; y: 14; width: 170; height: 50; key: "store.title"; align: Qt.AlignLeft; wrap: false }

    ScrollArea {
        id: scroll
        objectName: "storeScroll"
        y: 72
        width: parent.width
        height: 866 - y
        padding: 0
        content: column

        Column {
            id: column
            width: 540
            topPadding: 6
            bottomPadding: 24
            spacing: 26

            Section {
                id: daily
                objectName: "dailyOffersSection"
                titleKey: "store.section_daily"
                tone: Theme.green
                cards: Component {
                    Item {
                        width: 540
                        height: childrenRect.height

                        DailyOffers { objectName: "dailyOffers"; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }
            }
            Section {
                id: trinkets
                objectName: "trinketsSection"
                titleKey: "store.section_trinkets"
                tone: Theme.purple
                cards: Component {
                    Column {
                        width: 540
                        spacing: 10

                        Caption {
                            x: 40
                            width: parent.width - 80
                            height: 24
                            size: Theme.captionSize
                            color: Theme.muted
                            key: "store.section_trinkets_hint"
                        }
                        Grid {
                            x: 18
                            columns: 2
                            spacing: 10

                            Repeater {
                                model: ["NoAds", "FullBlessing"]

                                TrinketCard {
                                    required property string modelData

                                    objectName: modelData
                                    wide: true
                                    width: (504 - 1 * 10) / 2
                                    productConfigAddress: "store/products/" + modelData
                                }
                            }
                        }
                        Grid {
                            x: 18
                            columns: 3
                            spacing: 10

                            Repeater {
                                model: ["TrinketOfOpening", "GiftOfAbundance", "GiftOfPerseverance"]

                                TrinketCard {
                                    required property string modelData

                                    objectName: modelData
                                    width: (504 - 2 * 10) / 3
                                    productConfigAddress: "store/products/" + modelData
                                }
                            }
                        }
                    }
                }
            }
            Section {
                id: crystals
                objectName: "crystalsSection"
                titleKey: "store.section_crystals"
                tone: Theme.blue
                cards: Component {
                    Column {
                        width: 540
                        spacing: 10

                        Grid {
                            x: 18
                            columns: 3
                            spacing: 10

                            Repeater {
                                model: ["HcPack1", "HcPack2", "HcPack3", "HcPack4", "HcPack5", "HcPack6"]

                                CrystalCard {
                                    required property string modelData

                                    objectName: modelData
                                    width: (504 - 2 * 10) / 3
                                    productConfigAddress: "store/products/" + modelData
                                }
                            }
                        }
                    }
                }
            }
            Section {
                id: coins
                objectName: "coinsSection"
                titleKey: "store.section_coins"
                tone: Theme.gold
                cards: Component {
                    Column {
                        width: 540
                        spacing: 10

                        Grid {
                            x: 18
                            columns: 3
                            spacing: 10

                            FreeCoinCard {
                                objectName: "DailyCoins"
                                width: (504 - 2 * 10) / 3
                                productConfigAddress: "store/products/DailyCoins"
                            }
                            Repeater {
                                model: ["ScPack1", "ScPack2", "ScPack3", "ScPack4", "ScPack5"]

                                CoinCard {
                                    required property string modelData

                                    objectName: modelData
                                    width: (504 - 2 * 10) / 3
                                    productConfigAddress: "store/products/" + modelData
                                }
                            }
                        }
                    }
                }
            }
            Section {
                id: chests
                objectName: "chestsSection"
                titleKey: "store.section_chests"
                tone: Theme.red
                cards: Component {
                    Column {
                        width: 540
                        spacing: 10

                        Grid {
                            x: 18
                            columns: 3
                            spacing: 10

                            FreeChestCard {
                                objectName: "FreeSilverChest"
                                width: (504 - 2 * 10) / 3
                                productConfigAddress: "store/products/FreeSilverChest"
                            }
                            ChestCard {
                                objectName: "WoodenChest"
                                width: (504 - 2 * 10) / 3
                                productConfigAddress: "store/products/WoodenChest"
                            }
                            ChestCard {
                                objectName: "GoldenChest"
                                width: (504 - 2 * 10) / 3
                                keyIcon: "ui/art/key_rare"
                                productConfigAddress: "store/products/GoldenChest"
                            }
                        }
                    }
                }
            }
            Section {
                id: banners
                objectName: "chestBannersSection"
                titleKey: "store.section_banners"
                tone: Theme.plum
                cards: Component {
                    Column {
                        width: 540
                        spacing: 10

                        PagedScroll {
                            id: bannerPages
                            objectName: "bannerPages"
                            width: parent.width
                            height: 300

                            Repeater {
                                model: ["World1ChestBundle", "World2ChestBundle", "World3ChestBundle", "World4ChestBundle",
                                    "World5ChestBundle"]

                                Item {
                                    id: page

                                    required property string modelData

                                    objectName: modelData
                                    width: bannerPages.width
                                    height: bannerPages.height

                                    // Drawn only while any of its page is in view: the five banners' pictures
                                    // and texts drawn at once made the store's slowest frame.
                                    ChestBannerCard {
                                        anchors.centerIn: parent
                                        productConfigAddress: "store/products/" + page.modelData
                                        visible: page.x + page.width > bannerPages.contentX
                                                 && page.x < bannerPages.contentX + bannerPages.width
                                    }
                                }
                            }
                        }
                        ScrollSnapStartingPageSetter {
                            scrollSnap: bannerPages
                            startingPageProvider: highestWorld

                            ScrollSnapHighestWorldStartingPageProvider { id: highestWorld }
                        }
                        PageDots { objectName: "bannerDots"; scrollSnap: bannerPages }
                    }
                }
            }
        }
    }

    LowerHud { screen: "Store" }

    // While a card runs a purchase.
    Item {
        id: feedback
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.4 }
        Pill { anchors.centerIn: parent; width: 260; height: 64 }
        Caption {
            anchors.centerIn: parent
            width: 220
            height: 40
            size: Theme.bodySize
            key: "store.working"

            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: feedback.visible
                NumberAnimation { to: 0.45; duration: 600 }
                NumberAnimation { to: 1; duration: 600 }
            }
        }
    }
}
