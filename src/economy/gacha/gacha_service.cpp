/*
 * Keeps the pity counters in memory and writes their changes to the game database. Create loads
 * the configured thresholds, the remote overrides and the stored counts before the service is
 * handed out. Reads, increments and resets first look up the threshold, so an id that is not
 * configured changes nothing and is logged as an error.
 */
#include "economy/gacha/gacha_service.h"

#include "content/archives/required_asset.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"
#include "platform/text/format.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

struct PityCounterDao {
    QString PityCounterId;
    int Counter = 0;
    RECORD(PityCounterDao, PityCounterId, Counter)
    PRIMARY_KEY(PityCounterId)
};

// No value means that the id is absent, which differs from a threshold of 0. With duplicate ids
// the first one counts.
std::optional<int> ThresholdIn(const std::vector<PityCounterData>& counters, const QString& id) {
    const auto counter = std::ranges::find(counters, id, &PityCounterData::PityCounterId);
    return counter == counters.end() ? std::nullopt : std::optional(counter->ForceDropThreshold);
}

}  // namespace

REGISTER_ASSETS(PityCountersConfig);

void LogAllPityCountersStates(IGachaService& gacha) {
    QStringList lines = {"v| <color=yellow>All Pity Counters</color> |v"};
    for (const QString& id : gacha.GetAllPityCounterIds()) {
        const PityCounterState state = gacha.GetPityCounterState(id);
        lines << Format("{0} : {1} / {2}", id, state.Counter, state.ForceDropThreshold);
    }
    LogInfo("Gacha", lines.join('\n'));
}

Task<Ref<GachaService>> GachaService::Create() {
    const auto config = co_await LoadRequiredAsset<PityCountersConfig>("gacha/pity-system", "PityCountersConfig");
    co_return co_await Create(config->PityCounterDatas,
                              RemoteConfigGetter::GetOrDefault<PityCountersRemoteConfig>().PityCountersRemoteData);
}

Task<Ref<GachaService>> GachaService::Create(std::vector<PityCounterData> counters,
                                             std::vector<PityCounterData> overrides) {
    const auto service = std::make_shared<GachaService>();
    service->configured_ = std::move(counters);
    service->overrides_ = std::move(overrides);
    // Stored rows are taken in even if their id is no longer configured. They stay unused, since
    // every lookup goes through FindThreshold first.
    for (const auto& [id, counter] : co_await GameDatabase()->GetTable<PityCounterDao>())
        service->counters_[id] = counter;
    co_return service;
}

PityCounterState GachaService::GetPityCounterState(const QString& pityCounterId) {
    const std::optional<int> threshold = FindThreshold(pityCounterId);
    if (!threshold) return {};
    // A counter that is read for the first time is stored as 0, so this getter can write to the
    // database. It does so through Save, without announcing a change.
    if (!counters_.contains(pityCounterId)) Save(pityCounterId, 0);
    return {counters_[pityCounterId], *threshold};
}

PityCounterState GachaService::IncrementPityCounter(const QString& pityCounterId, int quantity) {
    const std::optional<int> threshold = FindThreshold(pityCounterId);
    // A counter not seen before starts from 0, so its first increment by 1 gives 1. Nothing is
    // capped at the threshold: the count keeps rising until it is reset.
    return threshold ? Change(pityCounterId, {counters_[pityCounterId] + quantity, *threshold}) : PityCounterState{};
}

QStringList GachaService::GetAllPityCounterIds() const {
    QStringList ids;
    for (const PityCounterData& counter : configured_) ids << counter.PityCounterId;
    return ids;
}

void GachaService::ResetPityCounter(const QString& pityCounterId) {
    if (const std::optional<int> threshold = FindThreshold(pityCounterId)) Change(pityCounterId, {0, *threshold});
}

std::optional<int> GachaService::FindThreshold(const QString& pityCounterId) const {
    // An override replaces the threshold of a configured id but cannot introduce a new one. With
    // 10 configured and 8 overridden the result is 8, while an id found only among the overrides
    // is unknown.
    if (const auto threshold = ThresholdIn(configured_, pityCounterId)) {
        return ThresholdIn(overrides_, pityCounterId).value_or(*threshold);
    }
    LogError("Gacha", Format("No PityCounterData found for PityCounterId {0}. Check the id spelling or add this "
                             "to the PityCountersConfig",
                             pityCounterId));
    return std::nullopt;
}

// Saves before announcing, so a listener that reads the counter back sees the new count.
PityCounterState GachaService::Change(const QString& pityCounterId, PityCounterState state) {
    Save(pityCounterId, state.Counter);
    OnPityCounterChange(pityCounterId, state);
    return state;
}

// Updates memory and database together, so that the next Create finds the same counts.
void GachaService::Save(const QString& pityCounterId, int counter) {
    counters_[pityCounterId] = counter;
    GameDatabase()->InsertData(PityCounterDao{pityCounterId, counter});
}

}  // namespace vellmoor
