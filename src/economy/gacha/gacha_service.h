/*
 * Declares a gacha service that keeps one count per pity counter id in memory, next to two lists
 * of thresholds. Both lists come in through Create: the configured counters, and the overrides
 * that can replace a configured threshold. The public calls hand back a count together with its
 * threshold as one PityCounterState.
 */
#pragma once

#include <map>

#include "economy/gacha/i_gacha_service.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace vellmoor {

struct PityCounterData {
    QString PityCounterId;
    int ForceDropThreshold = 0;
    RECORD(PityCounterData, PityCounterId, ForceDropThreshold)
};

struct PityCountersConfig : Asset {
    std::vector<PityCounterData> PityCounterDatas;
    RECORD(PityCountersConfig, PityCounterDatas)
};

// Overrides the thresholds of configured counters; it cannot add one.
struct PityCountersRemoteConfig {
    static constexpr auto kRemoteKey = "PityCounters";

    std::vector<PityCounterData> PityCountersRemoteData;
    RECORD(PityCountersRemoteConfig, PityCountersRemoteData)
};

class GachaService : public IGachaService {
public:
    // With the shipped counters and the remote thresholds.
    static Task<Ref<GachaService>> Create();
    // Takes both lists from the caller, so that counters can be set up without the shipped asset
    // or the remote values.
    static Task<Ref<GachaService>> Create(std::vector<PityCounterData> counters,
                                          std::vector<PityCounterData> overrides);

    PityCounterState GetPityCounterState(const QString& pityCounterId) override;
    PityCounterState IncrementPityCounter(const QString& pityCounterId, int quantity) override;
    QStringList GetAllPityCounterIds() const override;
    void ResetPityCounter(const QString& pityCounterId) override;

private:
    // The optional tells an id without a threshold apart from one whose threshold is 0.
    std::optional<int> FindThreshold(const QString& pityCounterId) const;
    PityCounterState Change(const QString& pityCounterId, PityCounterState state);
    void Save(const QString& pityCounterId, int counter);

    std::vector<PityCounterData> configured_;
    std::vector<PityCounterData> overrides_;
    // Holds counts only, by counter id; thresholds stay in the two lists above.
    std::map<QString, int> counters_;
};

}  // namespace vellmoor
