/*
 * Tracks which unlocked features still await their announcement and makes those announcements one
 * at a time. An unlock in the service's own database is held twice, as a row and as an entry in a
 * map filled at creation; the map decides what is pending, so a change to one has to be matched in
 * the other. Pending features lead to their configurations, these to tagged items on the screen,
 * and a popup that was really shown marks its feature as shown in both places.
 */
#include "quests/feature_unlock_service.h"

#include "content/archives/bundle_resources.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/tools/i_finding_tag_service.h"
#include "platform/assets/asset_types.h"
#include "quests/feature_unlock_config.h"
#include "quests/feature_unlock_dao.h"
#include "quests/feature_unlock_popup_graphics.h"
#include "storage/i_database_provider.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

Task<std::vector<Ref<FeatureUnlockConfig>>> FeatureUnlockConfig::LoadAll(std::vector<FeatureUnlockName> features) {
    std::vector<Ref<FeatureUnlockConfig>> configs;
    if (features.empty()) co_return configs;
    const std::vector<Ref<FeatureUnlockConfig>> shipped =
        co_await BundleResources::LoadAllAssetsAsync<FeatureUnlockConfig>(kConfigsFilePath);
    for (const FeatureUnlockName feature : features) {
        // The match goes by the asset's name, not by its featureName field: for the enum name
        // Quests the asset must be called QuestsUnlockFlowConfig.
        const QString name = EnumName(feature) + kConfigsAssetNameSuffix;
        const auto config = std::ranges::find(shipped, name, &Asset::AssetName);
        if (config != shipped.end()) {
            configs.push_back(*config);
        } else {
            LogError(LoggerTags::Quest, "No unlock announcement for " + name);
        }
    }
    co_return configs;
}

Task<Ref<FeatureUnlockService>> FeatureUnlockService::Create(Ref<IDatabaseProvider> databaseProvider) {
    // The rows can be read only after this wait; the constructor cannot await, which is why they
    // are loaded here and passed in.
    co_await databaseProvider->Initialized();
    const Ref<IDatabase> database = databaseProvider->GetDatabase();
    co_return std::make_shared<FeatureUnlockService>(
        database, co_await database->ReadQuery<FeatureUnlockDao>(FeatureUnlockDao::GetAllEntriesQuery));
}

FeatureUnlockService::FeatureUnlockService(Ref<IDatabase> database, const std::vector<FeatureUnlockDao>& rows)
    : database_(std::move(database)) {
    for (const FeatureUnlockDao& row : rows) shownByFeature_[row.FeatureToUnlockName] = row.UnlockAnimationWasShown;
}

void FeatureUnlockService::Insert(IDatabase& database, FeatureUnlockName name, bool shown) {
    shown ? FeatureUnlockDao::AddNewFeatureAsShown(database, name)
          : FeatureUnlockDao::AddNewFeatureToShow(database, name);
    // The map mirrors the service's own database only, so a write to another one leaves it alone.
    // try_emplace matches the insert that ignores existing rows: a feature already true that is
    // scheduled again with false stays true in both.
    if (&database == database_.get()) shownByFeature_.try_emplace(name, shown);
}

std::vector<FeatureUnlockName> FeatureUnlockService::PendingFeatures() const {
    std::vector<FeatureUnlockName> pending;
    for (const auto& [feature, shown] : shownByFeature_) {
        if (!shown) pending.push_back(feature);
    }
    return pending;
}

Task<> FeatureUnlockService::ScheduleFeatureToShowUnlock(FeatureUnlockName featureName) {
    Insert(*database_, featureName, false);
    return {};
}

Task<std::vector<Ref<FeatureUnlockConfig>>> FeatureUnlockService::LoadAllScheduledFeatureConfigs() {
    return FeatureUnlockConfig::LoadAll(PendingFeatures());
}

Task<std::map<FeatureUnlockName, QQuickItem*>> FeatureUnlockService::GetFeaturesToUnlockIconObjects() {
    return FindIconObjects(true);
}

// The map holds raw pointers, good only while the screen keeps its items; a caller that waits
// before using one needs a QPointer.
Task<std::map<FeatureUnlockName, QQuickItem*>> FeatureUnlockService::FindIconObjects(bool reportMissing) {
    std::map<FeatureUnlockName, QQuickItem*> objects;
    if (PendingFeatures().empty()) co_return objects;
    const auto flow = Get<IScreenFlowController>();
    const QString screen = flow->GetCurrentScreenName();
    // The screen's items announce their tags as they are made.
    co_await NextFrame();
    const std::vector<Ref<FeatureUnlockConfig>> configs = co_await LoadAllScheduledFeatureConfigs();
    // A screen that has been left meanwhile, or is being left, has nothing to fly to.
    if (flow->IsInTransition() || flow->GetCurrentScreenName() != screen) co_return objects;
    const auto tags = Get<IFindingTagService>();
    for (const Ref<FeatureUnlockConfig>& config : configs) {
        const std::vector<QQuickItem*> holders = tags->GetObjectsWithTag(config->hudIconTag);
        if (holders.empty()) {
            if (reportMissing) LogError("Couldn't find holder for tag " + config->hudIconTag);
            // A feature left out of the map gets no popup and stays pending.
            continue;
        }
        // When several items carry the tag, the first one is taken.
        objects[config->featureName] = holders.front();
    }
    co_return objects;
}

Task<> FeatureUnlockService::HideFeaturesToUnlockOriginalIcons() {
    // Scaling leaves the item's position and size as they were, so it can still serve as the
    // target of the flight.
    for (const auto& [feature, object] : co_await GetFeaturesToUnlockIconObjects()) object->setScale(0);
}

Task<bool> FeatureUnlockService::WillFeatureShowUnlock(FeatureUnlockName name) {
    // Reads the table, not the map. A feature without a row gets the default 0 and so answers
    // true, even though it has not unlocked yet.
    co_return (co_await FeatureUnlockDao::GetFeatureUnlockShownData(database_, name)).UnlockAnimationWasShown == 0;
}

Task<> FeatureUnlockService::ShowUnlockedFeatures() {
    std::vector<Ref<FeatureUnlockConfig>> configs = co_await LoadAllScheduledFeatureConfigs();
    // Equal priorities keep the order of the pending list: priorities 2, 1, 1 show as the two 1s
    // in their given order, then the 2.
    std::ranges::stable_sort(configs, {}, &FeatureUnlockConfig::priority);
    const auto touch = Get<ITouchBlockerService>();
    const auto flow = Get<IScreenFlowController>();
    // The screen that asked may be left meanwhile, or be on its way out already; what is left to announce then waits
    // for its next visit.
    if (flow->IsInTransition()) co_return;
    const QString screen = flow->GetCurrentScreenName();
    for (const Ref<FeatureUnlockConfig>& config : configs) {
        co_await UntilStill();
        // Checked on each pass and after the wait, since the screen can change during the wait as
        // well as during the previous popup.
        if (flow->GetCurrentScreenName() != screen) {
            // What the old screen held went with it; the HUD's own items stay, and come back into sight.
            for (const auto& [feature, icon] : co_await FindIconObjects(false)) icon->setScale(1);
            co_return;
        }
        const bool shown = co_await FeatureUnlockPopupGraphics::OpenAndWaitForClosure(config);
        // Keeps a hasty tap off the next announcement.
        Lifetime between("FeatureUnlockService");
        touch->BlockTouch(between);
        // Saved after each popup, not once at the end: if three are pending and the screen is left
        // after the first, only the other two are offered again. A popup that answers false
        // changes nothing.
        if (shown) {
            FeatureUnlockDao::SetFeatureAsShown(*database_, config->featureName);
            shownByFeature_[config->featureName] = true;
        }
        co_await NextFrame();
    }
}

Task<> FeatureUnlockService::ScheduleNewFeatureIfUnlocked(Ref<IDatabase> database, FeatureUnlockName name,
                                                          UnlockTest checkUnlockMethod) {
    // A test that answers false writes no row, so the feature can be tested again later. The
    // database is taken by value, which keeps it alive while the test is awaited.
    if (co_await checkUnlockMethod()) Insert(*database, name, false);
}

Task<> FeatureUnlockService::AddNewFeatureAsShownIfUnlocked(Ref<IDatabase> database, FeatureUnlockName name,
                                                            UnlockTest checkUnlockMethod) {
    if (co_await checkUnlockMethod()) Insert(*database, name, true);
}

REGISTER_ASSETS(FeatureUnlockConfig);

}  // namespace vellmoor
