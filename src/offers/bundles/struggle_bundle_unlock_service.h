#pragma once

#include <limits>

#include "offers/i_struggle_bundle_unlock_service.h"
#include "platform/records/record.h"

namespace vellmoor {

// One hero's struggle-offer bookkeeping, in the synced save.
struct StruggleBundleUnlockDao {
    // A Character value.
    int CharacterId = 0;
    // Seconds since 1970 on the game clock at which the latest struggle offer ends or ended; 0 for none yet.
    qint64 FarthestExpirationEpochTime = 0;
    // Defeats counted in the hero's last unlocked world since the last reset.
    int LastWorldDefeatCount = 0;
    RECORD(StruggleBundleUnlockDao, CharacterId, FarthestExpirationEpochTime, LastWorldDefeatCount)
    PRIMARY_KEY(CharacterId)
    STORED_VALUES(MOMENT_VALUES(FarthestExpirationEpochTime),
                  VALUES_OF(LastWorldDefeatCount, 0, std::numeric_limits<int>::max()))

    // The hero's row, or a fresh one that is not written.
    static Task<StruggleBundleUnlockDao> GetData(Character hero);
    // Writes a fresh row for every hero that has none.
    static Task<> TryCreateTableWithDefaultData();
};

// The remote "StruggleBundleUnlock".
struct StruggleBundleUnlockRemoteConfig {
    static constexpr auto kRemoteKey = "StruggleBundleUnlock";

    // "0d0h0m": days, hours and minutes after the farthest offer ended.
    QString MinCooldownBetweenBundles;
    int MinDefeatsOnLastWorld = 0;
    RECORD(StruggleBundleUnlockRemoteConfig, MinCooldownBetweenBundles, MinDefeatsOnLastWorld)
};

class StruggleBundleUnlockService : public IStruggleBundleUnlockService {
public:
    static Task<Ref<StruggleBundleUnlockService>> Create();

    Task<> SetFarthestBundleExpiration(Character hero, qint64 nextBundleExpirationEpochTime) override;
    Task<> TryIncreaseLastWorldDefeatCount(Character hero) override;
    Task<> ResetWorldDefeatCount(Character hero) override;
    Task<bool> CanUnlockAnyStruggleBundle(Character hero) override;

private:
    StruggleBundleUnlockService() = default;

    bool IsCooldownOver(const StruggleBundleUnlockDao& row) const;
    // The hero's row, its farthest offer ending no later than the longest bundle window from now.
    Task<StruggleBundleUnlockDao> ReadRow(Character hero);

    StruggleBundleUnlockRemoteConfig unlockRemoteConfig_;
    qint64 cooldownSeconds_ = 0;
};

}  // namespace vellmoor
