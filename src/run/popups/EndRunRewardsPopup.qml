import QtQuick
import Vellmoor

EndRunRewardsScreenGraphics {
    id: screen

    width: 540
    height: 960
    frame: frame
    closeButton: leaveButton
    progressText: progress
    worldNumberText: worldNumber
    worldNameText: worldName
    playerWinRateNumberText: winRate
    highScoreBadge: bestRun
    noRewardsTextObject: noLoot
    lootIconsParent: loot
    lootTemplate: Component {
        PopIn {
            id: tile

            property alias source: image.source
            property alias amount: count.text
            // A token's name, under its picture.
            property alias nameKey: name.key

            width: loot.children.length > 5 ? 62 : 76
            height: width + (name.visible ? name.height + 2 : 0)

            Plate { width: tile.width; height: tile.width; radius: 12; tone: Theme.plum }
            Picture { id: image; x: 8; y: 8; width: tile.width - 16; height: tile.width - 22 }
            Caption { id: count; y: tile.width - 25; width: tile.width; height: 24; size: 20; wrap: false }
            Caption { id: name; x: -3; y: tile.width + 2; width: tile.width + 6; height: 34; size: 14; visible: name.key !== "" }
        }
    }

    MomentFrame {
        id: frame
        wash: screen.isVictory ? "#f04a2a58" : "#f0261c30"
        ambience: screen.isVictory ? "fireflies" : "wisps"
        celebrates: screen.isVictory

        Sunburst { x: 270; y: 180; size: 540; visible: screen.isVictory }
        FallenHero { visible: !screen.isVictory }
        HeroPose { x: 145; y: 16; width: 250; visible: screen.isVictory }
        // Taller only for a second row of loot.
        Panel { x: 30; y: 300; width: 480; height: Math.max(520, lootWell.y + lootWell.height + 24 - y) }
        PopIn {
            x: 70
            y: 268
            width: 400
            height: 72
            delay: 0.15
            fromScale: 1.8

            Banner { anchors.fill: parent; key: screen.isVictory ? "end_run_victory" : "end_run_defeat"; tone: screen.isVictory ? Theme.red : Theme.curse }
        }
        Caption { id: worldNumber; x: 60; y: 352; width: 420; height: 26; size: 20; color: Theme.gold }
        Title { id: worldName; x: 60; y: 376; width: 420; height: 46; size: 36 }
        Well {
            x: 54
            y: 436
            width: 210
            height: 132

            Title { id: progress; x: 10; y: 14; width: 190; height: 60; size: 48; wrap: false }
            Body { x: 12; y: 74; width: 186; height: 46; size: 18; color: Theme.muted; key: "end_run_battles" }
        }
        Well {
            x: 276
            y: 436
            width: 210
            height: 132

            Title { id: winRate; x: 10; y: 14; width: 190; height: 60; size: 48; wrap: false }
            Body { x: 12; y: 74; width: 186; height: 46; size: 18; color: Theme.muted; key: "end_run_win_rate" }
        }
        PopIn {
            id: bestRun
            x: 62
            y: 552
            width: 194
            height: 36
            rotation: -3
            visible: false
            delay: 0.7
            fromScale: 2.5

            Banner { anchors.fill: parent; key: "end_run_best"; tone: Theme.green }
        }
        Title { x: 60; y: 602; width: 420; height: 34; size: Theme.headingSize; key: "end_run_loot" }
        Well {
            id: lootWell
            x: 54
            y: 640
            width: 432
            height: Math.max(156, loot.height + 20)

            Grid { id: loot; anchors.centerIn: parent; columns: 6; spacing: 7 }
            Body { id: noLoot; anchors { fill: parent; margins: 24 } visible: false; color: Theme.muted; key: "end_run_no_loot" }
        }
        TextButton { id: leaveButton; x: 130; y: Math.max(844, lootWell.y + lootWell.height + 48); width: 280; height: 82; key: "ui.continue" }
    }
}
