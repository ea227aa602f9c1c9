import QtQuick
import Vellmoor

CampaignScreenGraphics {
    worldSelector: carousel
    startAdventureButton: startAdventureButton
    settingsButton: settingsButton
    piggyBankGraphics: piggyBank
    offerBundlesAccessController: offerBundles
    lootToHudGraphics: loot

    Backdrop { anchors.fill: parent; source: "ui/art/hub" }
    HomeSceneGraphics {}

    WorldCarousel { id: carousel; y: 96 }
    TextButton { id: startAdventureButton; x: 135; y: 728; width: 270; height: 92; key: "hub.start_adventure" }
    IconButton { id: settingsButton; x: 476; y: 88; icon: "gear" }
    // The quest scroll at the top of the left column, the patrol under it and below the longest world titles, then
    // the way to the full blessing.
    QuestButton { x: 12; y: 88 }
    PatrolButton { x: 12; y: 214 }
    NoAdsButton { x: 12; y: 340 }

    CampaignPiggyBank { id: piggyBank; x: 12; y: 728 }
    OfferBundleAccesses { id: offerBundles; x: 452; y: 204 }
    // Under the right arrow and beside the start button, clear of the world's island.
    ChapterChestTrack { x: 454; y: 464 }

    LowerHud { screen: "Adventure" }

    LootToHudGraphics {
        id: loot
        x: 270
        y: 440
        rewardToObjectGraphics: lootFlight

        GenericRewardToObjectGraphics { id: lootFlight }
    }
}
