#include "idle/timed_reward_service.h"

#include <cmath>

#include "core/i_internet_connection.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "core/time/timer.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

constexpr auto kSync = "Time Server Sync ";

}  // namespace

QString GetSaveString(TimedReward reward) {
    if (reward == TimedReward::None || EnumName(reward).isEmpty()) {
        throw Error(QString("Reward %1 does not have a SaveString defined").arg(static_cast<int>(reward)));
    }
    return EnumName(reward);
}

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
    service->UpdateServerSyncTime();
    co_return service;
}

Task<> TimedRewardService::UpdateServerSyncTime() {
    LogInfo(LoggerTags::TimedReward, QString(kSync) + "Start");
    const std::optional<QDateTime> serverTime = co_await Timer::GetDateTimeOnUTC();
    if (blockTimeServerSync_ || !serverTime) {
        LogWarning(LoggerTags::TimedReward, QString(kSync) + "FAILED");
        co_return;
    }
    LogInfo(LoggerTags::TimedReward, QString(kSync) + "Success");
    const auto database = GameDatabase();
    const auto rows = co_await database->ReadQuery<TimedRewardSystemDao>(
        SqlQueries::SelectWhereId<TimedRewardSystemDao>(TimedRewardSystemDao::CurrentId));
    TimedRewardSystemDao row = rows.empty() ? TimedRewardSystemDao{} : rows.front();
    row.LastServerSyncEpochTime = Epoch::ToEpoch(*serverTime);
    database->InsertData(row);
}

Task<TimedRewardEnvironmentState> TimedRewardService::CheckEnvironment(TimedReward reward) {
    if (IsInCooldown(reward)) co_return TimedRewardEnvironmentState::InCooldown;
    if (!co_await Get<IInternetConnection>()->IsInternetCurrentlyAvailable()) {
        co_return TimedRewardEnvironmentState::NoInternet;
    }
    if (co_await HasTravelledInTime()) co_return TimedRewardEnvironmentState::TimeTravel;
    co_return TimedRewardEnvironmentState::Valid;
}

Task<bool> TimedRewardService::HasTravelledInTime() {
    const auto rows = co_await GameDatabase()->ReadQuery<TimedRewardSystemDao>(
        SqlQueries::SelectWhereId<TimedRewardSystemDao>(TimedRewardSystemDao::CurrentId));
    const qint64 lastSync = rows.empty() ? 0 : rows.front().LastServerSyncEpochTime;
    const auto threshold = static_cast<int>(std::floor(config_->timeTravelThresholdInHours * 3600));
    co_return std::abs(static_cast<float>(Epoch::Now() - lastSync)) > static_cast<float>(threshold);
}

Task<TimedRewardDAO> TimedRewardService::GetTimedRewardData(TimedReward reward) {
    const QString key = GetSaveString(reward);
    const auto row = co_await GameDatabase()->GetObjectOrDefault<TimedRewardDAO>("RewardKey", key);
    // A row already known is at least as new as the file's: every count goes through here.
    TimedRewardDAO& known = rows_.try_emplace(reward, row.value_or(TimedRewardDAO{key})).first->second;
    // The claims counted stay with the interval, which runs again from now.
    const qint64 opened = known.OpenedEpochTime;
    known.OpenedEpochTime = Epoch::StartNoLaterThanNow(opened, LoggerTags::TimedReward, "the interval of " + key);
    if (known.OpenedEpochTime != opened) GameDatabase()->InsertData(known);
    co_return known;
}

bool TimedRewardService::HasIntervalRunOut(TimedReward reward, const TimedRewardDAO& row) const {
    return config_->GetEpochTimeClaimInterval(reward) < Epoch::Now() - row.OpenedEpochTime;
}

Task<TimedRewardAvailability> TimedRewardService::GetAvailability(TimedReward reward) {
    const TimedRewardDAO row = co_await GetTimedRewardData(reward);
    const qint64 elapsed = Epoch::Now() - row.OpenedEpochTime;
    const qint64 interval = config_->GetEpochTimeClaimInterval(reward);
    const int allowed = config_->GetMaxClaimsPerIntervalAmount(reward);
    // An interval that has run out counts as closed; the claim that opens the next one starts its count over.
    const int claimsLeft = interval < elapsed ? allowed : allowed - row.AlreadyClaimedAmount;
    co_return TimedRewardAvailability{claimsLeft > 0, claimsLeft, interval - elapsed};
}

Task<> TimedRewardService::SaveClaimedNow(TimedReward reward) {
    (co_await ReadyClaim(reward))();
}

Task<std::function<void()>> TimedRewardService::ReadyClaim(TimedReward reward) {
    co_await GetTimedRewardData(reward);
    const int allowed = config_->GetMaxClaimsPerIntervalAmount(reward);
    co_return [this, reward, allowed, counted = std::make_shared<bool>(false)] {
        if (std::exchange(*counted, true)) return;
        // The count starts from the latest row, not from the one read when the claim was readied: two claims readied
        // together count twice.
        TimedRewardDAO& row = rows_.at(reward);
        // Judged when the claim is counted, which may be an ad's length after it was readied.
        if (HasIntervalRunOut(reward, row)) row = TimedRewardDAO{row.RewardKey};
        if (row.OpenedEpochTime < 1) row.OpenedEpochTime = Epoch::Now();
        ++row.AlreadyClaimedAmount;
        GameDatabase()->InsertData(row);
        if (allowed - row.AlreadyClaimedAmount <= 0) StartCooldown(reward);
    };
}

Task<bool> TimedRewardService::HasAnyAvailableReward(TimedRewardCategory category) {
    for (const TimedReward reward : config_->GetAllEntryRewardsByCategory(category)) {
        if (!co_await CanShow(reward)) continue;
        if ((co_await GetAvailability(reward)).CanClaim) co_return true;
    }
    co_return false;
}

void TimedRewardService::StartCooldown(TimedReward reward) {
    cooldownStarts_[reward] = Epoch::Now();
}

bool TimedRewardService::IsInCooldown(TimedReward reward) const {
    const auto start = cooldownStarts_.find(reward);
    return start != cooldownStarts_.end() && Epoch::Now() - start->second <= config_->cooldownInMinutes * 60LL;
}

}  // namespace vellmoor
