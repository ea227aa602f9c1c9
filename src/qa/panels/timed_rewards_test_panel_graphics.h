#pragma once

#include "idle/i_timed_reward_service.h"
#include "platform/text/label.h"
#include "qa/panels/epoch_manipulator_graphics.h"
#include "qa/panels/test_panel_graphics.h"
#include "ui/kit/button.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

struct TimedRewardsConfig;

// One timed reward as the testers see it: its interval, the claims it has now, the time to its next claim and what the
// service makes of the moment to claim it, with buttons that start its cooldown and count a claim.
class TimedRewardTestPanelEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, rewardLabel)
    VIEW_REF(Label, claimIntervalLabel)
    VIEW_REF(Label, canClaimLabel)
    VIEW_REF(Label, elapsedLabel)
    VIEW_REF(Label, environment)
    VIEW_REF(Button, updateButton)
    VIEW_REF(Button, startCooldownButton)
    VIEW_REF(Button, setToNowButton)

    Task<> Setup(TimedReward reward, qint64 claimIntervalSeconds, QString spanFormat);
    Task<> UpdateAvailabilityDisplay();
    Task<> ForceUpdateAvailabilityDisplay() { return UpdateAvailabilityDisplay(); }
    TimedReward Reward() const { return timedReward_; }

protected:
    void OnCreate() override;

private:
    Routine InTurn(std::function<Task<>()> operation);
    Routine Refresh();
    Routine StartCooldown();
    Routine SaveToNow();
    Task<> SaveClaimedNowAndShow();

    TimedReward timedReward_ = TimedReward::None;
    QString spanFormat_;
    int nextTurn_ = 0;
    int currentTurn_ = 0;
};

// The testers' panel of the timed rewards: a row for each, the clock to move them on, a button that ends every
// cooldown and a switch that makes the server-time sync fail. Moving the clock refreshes every row.
class TimedRewardsTestPanelGraphics : public TestPanelGraphics {
    Q_OBJECT

public:
    static constexpr auto kArchive = "qa/panel/timed-rewards";
    static constexpr auto kTemplate = "TimedRewardsTestPanel";

    static Task<> Open();

    VIEW_REF(QQmlComponent, originalEntryGraphics)
    // Where the rows go.
    VIEW_REF(ScrollView, entryList)
    // A duration pattern, without a sign: "d'd 'hh':'mm':'ss" reads "1d 02:30:00".
    VIEW_VALUE(QString, spanFormat, "d'd 'hh':'mm':'ss")
    VIEW_REF(Label, spanFormatLabel)
    VIEW_REF(EpochManipulatorGraphics, epochManipulatorGraphics)
    VIEW_REF(Button, flushCooldownsButton)
    VIEW_REF(Button, toggleBlockTimeServerSyncButton)
    VIEW_REF(Label, toggleBlockTimeServerSyncLabel)

    // In the order made; empty until the rows are set up.
    const std::vector<Ref<TimedRewardTestPanelEntryGraphics>>& CreatedEntries() const { return createdEntries_; }
    // Set once every row has been filled.
    bool IsSetUp() const { return isSetUp_; }

protected:
    void Setup() override;

private:
    Routine Build();
    void ToggleBlockTimeServerSync();
    void UpdateToggleBlockTimeServerSyncVisuals();
    void FlushCooldown();
    Routine ForceUpdateAvailabilityOnEntries();

    Ref<TimedRewardsConfig> timedRewardsConfig_;
    std::vector<Ref<TimedRewardTestPanelEntryGraphics>> createdEntries_;
    bool isSetUp_ = false;
};

}  // namespace vellmoor
