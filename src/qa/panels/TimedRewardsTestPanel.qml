import QtQuick
import Vellmoor

// The testers' panel of the timed rewards, with the clock that moves them on.
TimedRewardsTestPanelGraphics {
    width: 540
    height: 960
    frame: frame
    closeButton: frame.closeButton
    originalEntryGraphics: Component { TimedRewardTestEntry {} }
    entryList: rows
    spanFormatLabel: pattern
    epochManipulatorGraphics: clock
    flushCooldownsButton: flush
    toggleBlockTimeServerSyncButton: toggleSync
    toggleBlockTimeServerSyncLabel: syncState

    PopupFrame {
        id: frame
        anchors.fill: parent
        titleKey: "qa.timed_rewards.title"
        tone: Theme.blue
        panelWidth: 516
        contentHeight: 836

        Item {
            anchors.fill: parent

            EpochManipulator { id: clock; objectName: "clock"; width: parent.width }
            Row {
                y: clock.height + Theme.gap
                width: parent.width
                spacing: Theme.gap

                TextButton { id: flush; objectName: "flushCooldowns"; width: (parent.width - parent.spacing) / 2; height: 52; key: "qa.timed_rewards.flush"; tone: Theme.purple }
                TextButton { id: toggleSync; objectName: "toggleSync"; width: flush.width; height: 52; key: "qa.timed_rewards.toggle_sync"; tone: Theme.blue }
            }
            Caption { id: syncState; objectName: "syncState"; y: clock.height + 72; width: 230; height: 26; size: 18; align: Qt.AlignLeft | Qt.AlignVCenter }
            Caption { id: pattern; objectName: "spanFormat"; x: 240; y: syncState.y; width: parent.width - x; height: 26; size: 15; color: Theme.muted; align: Qt.AlignRight | Qt.AlignVCenter }
            ScrollList { id: rows; objectName: "rewards"; y: syncState.y + 36; width: parent.width; height: parent.height - y }
        }
    }
}
