/*
 * Counts the claims of timed rewards against a limit per interval, and judges whether conditions
 * allow one. Each reward has a row with the start of its interval and its claims so far, read from
 * the save and then kept in rows_, which is the copy that claims change. A claim is readied by
 * ReadyClaim and counted when the returned function runs; the last one allowed also starts a
 * cooldown. Separately, the last server sync time is stored, and HasTravelledInTime compares the
 * device clock with it.
 */
#include "idle/timed_reward_service.h"

#include <cmath>

#include "core/i_internet_connection.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "core/logging/verbose_log.h"
#include "core/time/epoch.h"
#include "core/time/timer.h"
#include "platform/text/format.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

constexpr auto kSync = "Time Server Sync ";

bool IsVerbose() {
    return VerboseLog::CanLog(VerboseLoggingGroup::TimedRewards);
}

// One block of the service's account, for the testers who open its verbose group.
void Verbose(const QStringList& lines) {
    VerboseLog::TryLog(VerboseLoggingGroup::TimedRewards, LoggerTags::TimedReward, lines.join('\n'),
                       QColor(196, 156, 114));
}

// A span as a time span, with its seconds beside it.
QString Span(const QString& pattern, qint64 seconds) {
    return Format(pattern, std::chrono::seconds(seconds), seconds);
}

}  // namespace

// The name is the key of the reward's stored row, so renaming an enum member would cut it off from
// its saved count. A number without a name throws, as None does.
QString GetSaveString(TimedReward reward) {
    if (reward == TimedReward::None || EnumName(reward).isEmpty()) {
        throw Error(QString("Reward %1 does not have a SaveString defined").arg(static_cast<int>(reward)));
    }
    return EnumName(reward);
}

// Placement names differ from the enum names, as with DailyChest for UncommonChest, so a new
// reward needs its own case here or it throws.
QString GetAdPlacement(TimedReward reward) {
    switch (reward) {
        case TimedReward::UncommonChest:
            return "DailyChest";
        case TimedReward::RareChest:
            return "TimedRewardRareChest";
        case TimedReward::Gold:
            return "TimedRewardGold";
        default:
            throw Error("Reward " + EnumName(reward) + " does not have a PlacementId defined");
    }
}

Task<Ref<TimedRewardService>> TimedRewardService::Create() {
    const auto service = std::make_shared<TimedRewardService>();
    service->config_ = co_await TimedRewardsConfig::LoadAsset();
    // Not awaited, so creating the service does not wait for the time server.
    service->UpdateServerSyncTime();
    co_return service;
}

Task<> TimedRewardService::UpdateServerSyncTime() {
    LogInfo(LoggerTags::TimedReward, QString(kSync) + "Start");
    const std::optional<QDateTime> serverTime = co_await Timer::GetDateTimeOnUTC();
    // The block is tested after the wait, so a toggle made meanwhile still counts. On either
    // failure the stored sync time stays as it was.
    if (blockTimeServerSync_ || !serverTime) {
        LogError(LoggerTags::TimedReward, QString(kSync) + "FAILED");
        co_return;
    }
    LogInfo(LoggerTags::TimedReward, QString(kSync) + "Success");
    const auto database = GameDatabase();
    const auto rows = co_await database->ReadQuery<TimedRewardSystemDao>(
        SqlQueries::SelectWhereId<TimedRewardSystemDao>(TimedRewardSystemDao::CurrentId));
    TimedRewardSystemDao row = rows.empty() ? TimedRewardSystemDao{} : rows.front();
    row.LastServerSyncEpochTime = Epoch::ToEpoch(*serverTime);
    database->InsertData(row);
    if (IsVerbose()) {
        Verbose({"Update Server Sync Time", Format("Date UTC: {0}", *serverTime),
                 Format("Date (EpochTime): {0}", row.LastServerSyncEpochTime)});
    }
}

Task<TimedRewardEnvironmentState> TimedRewardService::CheckEnvironment(TimedReward reward) {
    TimedRewardEnvironmentState state = TimedRewardEnvironmentState::Valid;
    // The first obstacle found is the one reported: a reward in cooldown is InCooldown even when
    // offline. This order also spares the connection and database checks when the cooldown, held
    // in memory, already decides.
    if (IsInCooldown(reward)) {
        state = TimedRewardEnvironmentState::InCooldown;
    } else if (!co_await Get<IInternetConnection>()->IsInternetCurrentlyAvailable()) {
        state = TimedRewardEnvironmentState::NoInternet;
    } else if (co_await HasTravelledInTime()) {
        state = TimedRewardEnvironmentState::TimeTravel;
    }
    if (IsVerbose()) Verbose({Format("Check Environment: {0}", state)});
    co_return state;
}

Task<bool> TimedRewardService::HasTravelledInTime() {
    const auto rows = co_await GameDatabase()->ReadQuery<TimedRewardSystemDao>(
        SqlQueries::SelectWhereId<TimedRewardSystemDao>(TimedRewardSystemDao::CurrentId));
    // Without a stored sync this is 0, so the span is the whole epoch time and exceeds a threshold
    // of ordinary size.
    const qint64 lastSync = rows.empty() ? 0 : rows.front().LastServerSyncEpochTime;
    // Hours to whole seconds: 1.5 becomes 5400.
    const auto threshold = static_cast<int>(std::floor(config_->timeTravelThresholdInHours * 3600));
    const qint64 span = Epoch::Now() - lastSync;
    // The absolute value catches both directions: with a threshold of 3600, a clock two hours
    // behind the sync gives -7200 and counts as travelled, as does a sync two hours old.
    const bool travelled = std::abs(static_cast<float>(span)) > static_cast<float>(threshold);
    if (IsVerbose()) {
        Verbose({"Time Travelled Check", Format("Travelled: {0}", travelled), Span("Threshold: {0} ({1})", threshold),
                 Span("Sync Span: {0} ({1})", span)});
    }
    co_return travelled;
}

Task<TimedRewardDAO> TimedRewardService::GetTimedRewardData(TimedReward reward) {
    const QString key = GetSaveString(reward);
    const auto row = co_await GameDatabase()->GetObjectOrDefault<TimedRewardDAO>("RewardKey", key);
    // A row already known is at least as new as the file's: every count goes through here.
    TimedRewardDAO& known = rows_.try_emplace(reward, row.value_or(TimedRewardDAO{key})).first->second;
    // The claims counted stay with the interval, which runs again from now.
    const qint64 opened = known.OpenedEpochTime;
    // A start in the future, as after the clock was set back, would make the elapsed time negative
    // and hold the interval open far too long.
    known.OpenedEpochTime = Epoch::StartNoLaterThanNow(opened, LoggerTags::TimedReward, "the interval of " + key);
    if (known.OpenedEpochTime != opened) GameDatabase()->InsertData(known);
    co_return known;
}

bool TimedRewardService::HasIntervalRunOut(TimedReward reward, const TimedRewardDAO& row) const {
    // Strictly less: an interval of 3600 seconds is still running at 3600 elapsed and has run out
    // at 3601.
    return config_->GetEpochTimeClaimInterval(reward) < Epoch::Now() - row.OpenedEpochTime;
}

// With an interval of 3600 and 3 claims allowed, all used, 3600 seconds elapsed give 0 claims left
// and 0 seconds to go; at 3601 all 3 are back and the time to go is -1. The stored count is not
// reset here.
Task<TimedRewardAvailability> TimedRewardService::GetAvailability(TimedReward reward) {
    const TimedRewardDAO row = co_await GetTimedRewardData(reward);
    const qint64 elapsed = Epoch::Now() - row.OpenedEpochTime;
    const qint64 interval = config_->GetEpochTimeClaimInterval(reward);
    const int allowed = config_->GetMaxClaimsPerIntervalAmount(reward);
    // An interval that has run out counts as closed; the claim that opens the next one starts its count over.
    const int claimsLeft = interval < elapsed ? allowed : allowed - row.AlreadyClaimedAmount;
    if (IsVerbose()) {
        Verbose({Format("Get Availability ({0})", reward), Format("Reward: {0}", reward),
                 Format("CanClaim: {0}", claimsLeft > 0),
                 Format("Last Claim Date UTC: {0} ({1})", Epoch::ToDateTime(row.OpenedEpochTime), row.OpenedEpochTime),
                 Format("Currently Available Claims: {0} out of {1}", claimsLeft, allowed),
                 Span("Claim Interval: {0} ({1})", interval), Span("Elapsed Time: {0} ({1})", elapsed),
                 Span("Remaining: {0} ({1})", interval - elapsed)});
    }
    co_return TimedRewardAvailability{claimsLeft > 0, claimsLeft, interval - elapsed};
}

// Readies the claim and counts it at once, for a caller with nothing to wait for in between.
Task<> TimedRewardService::SaveClaimedNow(TimedReward reward) {
    (co_await ReadyClaim(reward))();
}

Task<std::function<void()>> TimedRewardService::ReadyClaim(TimedReward reward) {
    // Awaited for its effect on rows_: it makes sure that the reward has an entry, which the
    // function below relies on when it calls at.
    co_await GetTimedRewardData(reward);
    const int allowed = config_->GetMaxClaimsPerIntervalAmount(reward);
    // All waiting is done by now, so the function can count the claim in a plain callback. The
    // flag is shared between copies of the function, so running several of them still counts one
    // claim. It holds a bare this and must not outlive the service.
    co_return [this, reward, allowed, counted = std::make_shared<bool>(false)] {
        if (std::exchange(*counted, true)) return;
        // The count starts from the latest row, not from the one read when the claim was readied: two claims readied
        // together count twice.
        TimedRewardDAO& row = rows_.at(reward);
        // Judged when the claim is counted, which may be an ad's length after it was readied.
        if (HasIntervalRunOut(reward, row)) row = TimedRewardDAO{row.RewardKey};
        // The first claim opens the interval, and later ones leave the start alone, so the time
        // runs from the first claim and not from the latest.
        if (row.OpenedEpochTime < 1) row.OpenedEpochTime = Epoch::Now();
        ++row.AlreadyClaimedAmount;
        GameDatabase()->InsertData(row);
        // With 3 allowed, the third claim leaves 0 and starts the cooldown, which CheckEnvironment
        // then reports.
        if (allowed - row.AlreadyClaimedAmount <= 0) StartCooldown(reward);
        if (IsVerbose()) {
            const qint64 now = Epoch::Now();
            Verbose({Format("Save Claimed Now ({0})", reward), Format("Reward: {0}", reward),
                     Format("Date UTC: {0} ({1})", Epoch::ToDateTime(now), now),
                     Format("Currently Available Claims: {0} out of {1}", allowed - row.AlreadyClaimedAmount, allowed),
                     Format("Started Cooldown of {0} minutes for {1}", config_->cooldownInMinutes, reward)});
        }
    };
}

Task<bool> TimedRewardService::HasAnyAvailableReward(TimedRewardCategory category) {
    for (const TimedReward reward : config_->GetAllEntryRewardsByCategory(category)) {
        // Rewards that cannot be shown are passed over before their counts are read, and the first
        // one with a claim left ends the search.
        if (!co_await CanShow(reward)) continue;
        if ((co_await GetAvailability(reward)).CanClaim) {
            if (IsVerbose()) Verbose({Format("{0} is available", reward)});
            co_return true;
        }
    }
    if (IsVerbose()) Verbose({"No Available Rewards"});
    co_return false;
}

void TimedRewardService::ToggleBlockTimeServerSync() {
    blockTimeServerSync_ = !blockTimeServerSync_;
    VerboseLog::TryLog(VerboseLoggingGroup::TimedRewards, LoggerTags::TimedReward,
                       Format("BlockTimeServerSync = {0}", blockTimeServerSync_));
}

// Starts again from now if a cooldown is already running. The start is kept in memory and not
// written to the save here.
void TimedRewardService::StartCooldown(TimedReward reward) {
    cooldownStarts_[reward] = Epoch::Now();
}

bool TimedRewardService::IsInCooldown(TimedReward reward) const {
    const auto start = cooldownStarts_.find(reward);
    // Inclusive: a cooldown of 2 minutes still holds at 120 seconds and is over at 121. A reward
    // without a recorded start is not in cooldown.
    return start != cooldownStarts_.end() && Epoch::Now() - start->second <= config_->cooldownInMinutes * 60LL;
}

}  // namespace vellmoor
