#pragma once

#include "quests/i_feature_unlock_service.h"

namespace vellmoor {

class IDatabaseProvider;
struct FeatureUnlockConfig;
struct FeatureUnlockDao;

class FeatureUnlockService : public IFeatureUnlockService {
public:
    // After the save's migrations.
    static Task<Ref<FeatureUnlockService>> Create(Ref<IDatabaseProvider> databaseProvider);
    FeatureUnlockService(Ref<IDatabase> database, const std::vector<FeatureUnlockDao>& rows);

    Task<> ScheduleFeatureToShowUnlock(FeatureUnlockName featureName) override;
    Task<std::map<FeatureUnlockName, QQuickItem*>> GetFeaturesToUnlockIconObjects() override;
    Task<> HideFeaturesToUnlockOriginalIcons() override;
    Task<bool> WillFeatureShowUnlock(FeatureUnlockName name) override;
    Task<> ShowUnlockedFeatures() override;
    Task<> ScheduleNewFeatureIfUnlocked(Ref<IDatabase> database, FeatureUnlockName name,
                                        UnlockTest checkUnlockMethod) override;
    Task<> AddNewFeatureAsShownIfUnlocked(Ref<IDatabase> database, FeatureUnlockName name,
                                          UnlockTest checkUnlockMethod) override;

private:
    // In the table's order.
    std::vector<FeatureUnlockName> PendingFeatures() const;
    // A screen other than the one that announces may lack some of them, and is not at fault.
    Task<std::map<FeatureUnlockName, QQuickItem*>> FindIconObjects(bool reportMissing);
    Task<std::vector<Ref<FeatureUnlockConfig>>> LoadAllScheduledFeatureConfigs();
    // Leaves a row that is there already as it is.
    void Insert(IDatabase& database, FeatureUnlockName name, bool shown);

    Ref<IDatabase> database_;
    // The table as saved, so that a screen with nothing to announce waits for nothing.
    std::map<FeatureUnlockName, bool> shownByFeature_;
};

}  // namespace vellmoor
