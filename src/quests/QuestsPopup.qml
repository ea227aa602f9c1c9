import QtQuick
import Vellmoor

QuestsPopupGraphics {
    frame: frame
    titleLabel: frame.titleLabel
    tabs: tabBar
    dailyAlert: dailyBadge
    weeklyAlert: weeklyBadge
    questList: list
    questTemplate: Component { QuestRow {} }
    fameBar: bar
    fameText: fame.label
    fameIcon: fame.picture
    timerText: timer
    milestoneHolder: chests
    milestoneTemplate: Component { QuestMilestone {} }
    fameSpawner: spawner

    PopupFrame {
        id: frame
        titleKey: "quest_popup_daily_title"
        tone: Theme.blue
        contentHeight: 720

        TabBar { id: tabBar; width: parent.width; keys: ["quest_popup_daily_tab", "quest_popup_weekly_tab"] }
        Item { x: 0; width: parent.width / 2; height: tabBar.height; Badge { id: dailyBadge } }
        Item { x: parent.width / 2; width: parent.width / 2; height: tabBar.height; Badge { id: weeklyBadge } }

        Well { y: 66; width: parent.width; height: 138; radius: 14 }
        IconAmount { id: fame; x: 12; y: 108; size: 36; icon: "ui/art/fame_daily" }
        ProgressBar { id: bar; x: 98; y: 134; width: parent.width - 128; height: 18; tone: Theme.gold }
        Item {
            id: chests
            x: bar.x
            y: bar.y - 56
            z: 5
            width: bar.width
            height: 96
        }
        Caption { id: timer; y: 212; width: parent.width; height: 28; size: 18; color: Theme.muted; wrap: false }

        ScrollList { id: list; y: 248; width: parent.width; height: parent.height - 248; spacing: 10 }
    }
    CurrencyToHolderSpawnerGraphics {
        id: spawner
        x: 270
        y: 560
        sound: "Coin"
        coinTemplate: Component { CurrencyToken {} }
    }
}
