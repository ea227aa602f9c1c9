/*
 * Lets testers watch and change the claim state of the timed rewards. The panel's Setup wires the
 * buttons that concern all rewards, then starts Build, which loads the configuration and makes one
 * row per configured reward. A row's buttons queue their work through InTurn, and each operation
 * ends by reading the availability again, so the labels show its result. A flush of the cooldowns
 * or a change of the epoch refreshes the rows.
 */
#include "qa/panels/timed_rewards_test_panel_graphics.h"

#include <QScopeGuard>

#include "core/game_services.h"
#include "idle/timed_rewards_config.h"
#include "platform/text/format.h"
#include "qa/tools_panel/qa_tools.h"

namespace vellmoor {
namespace {

[[maybe_unused]] const bool kArchive = TestPanelGraphics::DeclareArchive(TimedRewardsTestPanelGraphics::kArchive,
                                                                         TimedRewardsTestPanelGraphics::kTemplate);
[[maybe_unused]] const bool kTool =
    QaTools::DeclareTool({"qa.timed_rewards.title", [] { TimedRewardsTestPanelGraphics::Open(); }, {}});

}  // namespace

void TimedRewardTestPanelEntryGraphics::OnCreate() {
    startCooldownButton->OnClick.Subscribe(this, [this] { Start(StartCooldown()); });
    setToNowButton->OnClick.Subscribe(this, [this] { Start(SaveToNow()); });
    updateButton->OnClick.Subscribe(this, [this] { Start(Refresh()); });
}

// Completes only after the first availability read, so Build waits here before it makes the next
// row.
Task<> TimedRewardTestPanelEntryGraphics::Setup(TimedReward reward, qint64 claimIntervalSeconds, QString spanFormat) {
    timedReward_ = reward;
    spanFormat_ = std::move(spanFormat);
    setObjectName(EnumName(reward));
    rewardLabel->SetText(EnumName(reward));
    claimIntervalLabel->SetText(FormatDuration(claimIntervalSeconds, spanFormat_));
    co_await UpdateAvailabilityDisplay();
}

Task<> TimedRewardTestPanelEntryGraphics::UpdateAvailabilityDisplay() {
    const auto service = Get<ITimedRewardService>();
    const TimedRewardAvailability availability = co_await service->GetAvailability(timedReward_);
    canClaimLabel->SetText(QString::number(availability.AvailableClaims));
    // The pattern prints no sign: a reward that cannot be claimed counts down to its next claim.
    elapsedLabel->SetText((availability.CanClaim ? "" : "-") +
                          FormatDuration(availability.EpochTimeToNextClaim, spanFormat_));
    // A second read, so the claim count and the time are already on screen while this one is
    // awaited.
    environment->SetText(EnumName(co_await service->CheckEnvironment(timedReward_)));
}

// A row's buttons act one after another: two claims counted at once would read the same count and save one.
Routine TimedRewardTestPanelEntryGraphics::InTurn(std::function<Task<>()> operation) {
    // Each operation takes a number when it is called and runs when currentTurn_ reaches it. With
    // currentTurn_ at 4, two quick clicks take 4 and 5; the second waits until the first has
    // finished and raised currentTurn_ to 5.
    const int turn = nextTurn_++;
    co_await Until([this, turn] { return currentTurn_ == turn; });
    // A guard rather than a last statement, so the turn also passes on when the operation throws.
    // Otherwise the row's later operations would wait forever.
    const auto next = qScopeGuard([this] { ++currentTurn_; });
    co_await operation();
}

Routine TimedRewardTestPanelEntryGraphics::Refresh() {
    return InTurn([this] { return UpdateAvailabilityDisplay(); });
}

Routine TimedRewardTestPanelEntryGraphics::StartCooldown() {
    return InTurn([this] {
        // Called inside the operation, so the cooldown starts on this click's turn and not at the
        // click itself, and the display is read after it.
        Get<ITimedRewardService>()->StartCooldown(timedReward_);
        return UpdateAvailabilityDisplay();
    });
}

Routine TimedRewardTestPanelEntryGraphics::SaveToNow() {
    return InTurn([this] { return SaveClaimedNowAndShow(); });
}

Task<> TimedRewardTestPanelEntryGraphics::SaveClaimedNowAndShow() {
    // The save is awaited first, so that the refresh reads the state after the claim.
    co_await Get<ITimedRewardService>()->SaveClaimedNow(timedReward_);
    co_await UpdateAvailabilityDisplay();
}

Task<> TimedRewardsTestPanelGraphics::Open() {
    co_await InstantiatePanel(kArchive, kTemplate);
}

void TimedRewardsTestPanelGraphics::Setup() {
    spanFormatLabel->SetText(spanFormat);
    flushCooldownsButton->OnClick.Subscribe(this, &TimedRewardsTestPanelGraphics::FlushCooldown);
    toggleBlockTimeServerSyncButton->OnClick.Subscribe(this, &TimedRewardsTestPanelGraphics::ToggleBlockTimeServerSync);
    UpdateToggleBlockTimeServerSyncVisuals();
    Start(Build());
}

// A configuration that cannot be loaded ends it here, without rows; the buttons above still work.
Routine TimedRewardsTestPanelGraphics::Build() {
    // Kept in a member, so the configuration stays loaded through the waits of the loop below.
    timedRewardsConfig_ = co_await TimedRewardsConfig::LoadAsset();
    createdEntries_.clear();
    for (const TimedReward reward : timedRewardsConfig_->ConfiguredRewards()) {
        const auto entry = entryList->Add<TimedRewardTestPanelEntryGraphics>(originalEntryGraphics);
        const qint64 interval = timedRewardsConfig_->GetEpochTimeClaimInterval(reward);
        createdEntries_.push_back(entry);
        co_await entry->Setup(reward, interval, spanFormat);
    }
    // Subscribed after the loop, so a change of the epoch refreshes the full list of rows.
    epochManipulatorGraphics->OnChange.Subscribe(this, [this] { Start(ForceUpdateAvailabilityOnEntries()); });
    // Reached only when the configuration was loaded and each row has had its first availability
    // read.
    isSetUp_ = true;
}

void TimedRewardsTestPanelGraphics::UpdateToggleBlockTimeServerSyncVisuals() {
    const bool isBlocked = Get<ITimedRewardService>()->IsTimeServerSyncBlocked();
    toggleBlockTimeServerSyncLabel->SetText(QString("Ignore time travels: ") +
                                            (isBlocked ? "<color=#F00>No</color>" : "<color=#0F0>Yes</color>"));
}

void TimedRewardsTestPanelGraphics::ToggleBlockTimeServerSync() {
    Get<ITimedRewardService>()->ToggleBlockTimeServerSync();
    // The label is written from what the service reports after the toggle; the panel keeps no flag
    // of its own that could drift from it.
    UpdateToggleBlockTimeServerSyncVisuals();
}

void TimedRewardsTestPanelGraphics::FlushCooldown() {
    Get<ITimedRewardService>()->FlushCooldown();
    // Started after the flush, so the rows read the availability that the flush left.
    Start(ForceUpdateAvailabilityOnEntries());
}

// One row after another.
Routine TimedRewardsTestPanelGraphics::ForceUpdateAvailabilityOnEntries() {
    for (const Ref<TimedRewardTestPanelEntryGraphics>& entry : createdEntries_) {
        co_await entry->ForceUpdateAvailabilityDisplay();
    }
}

REGISTER_QML_TYPES(TimedRewardTestPanelEntryGraphics, TimedRewardsTestPanelGraphics);

}  // namespace vellmoor
