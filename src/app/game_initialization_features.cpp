/*
 * Builds the game's own services, the second half of start-up, on top of the packages registered
 * before it. Many steps only hand a creation to the tracker, so several can be under way while the
 * list goes on; the others are awaited or made on the spot and are registered before the next
 * step. The order therefore matters: a step here may Get only what has certainly been registered
 * by then. At the end the pending creations are waited for, and only then are the hero's analytics
 * set and the feature unlock data prepared.
 */
#include "analytics/cumulative_tracker_service.h"
#include "analytics/session_time_tracker_service.h"
#include "app/game_initialization.h"
#include "cards/cards_data_service.h"
#include "combat/engine/combat_mode_service.h"
#include "combat/engine/stats_calculator_service.h"
#include "content/dlc/dlc_service.h"
#include "core/audio/audio_wrapper_service.h"
#include "core/tools/finding_tag_service.h"
#include "economy/currency_tracker.h"
#include "economy/loot/loot_acquired_service.h"
#include "economy/rewards/generic_reward_service.h"
#include "engagement/i_local_notification_service.h"
#include "engagement/i_store_rating_service.h"
#include "engagement/inbox/inbox_service.h"
#include "engagement/notifications/local_notification_service.h"
#include "engagement/rating/store_rating_service.h"
#include "engagement/survey/survey_service.h"
#include "heroes/hero_analytics_event_logger.h"
#include "heroes/hero_content_service.h"
#include "heroes/player_info_service.h"
#include "hub/energy/energy_service.h"
#include "idle/patrol_earnings_service.h"
#include "idle/timed_reward_service.h"
#include "inventory/emblems/equipment_emblem_service.h"
#include "inventory/inventory_service.h"
#include "modes/chaos_challenge/chaos_challenge_service.h"
#include "modes/chapter_chest/chapter_chest_service.h"
#include "modes/progression_track/progression_track_service.h"
#include "quests/feature_unlock_service.h"
#include "quests/tutorial/tutorial_service.h"
#include "run/adventure_points/adventure_points_tracker_service.h"
#include "run/encounter_tries_service.h"
#include "run/progression_manager.h"
#include "storage/i_database_service.h"
#include "store/daily/daily_store_offer_pool_service.h"
#include "store/products/store_remote_config_service.h"
#include "ui/hud/global_hud.h"
#include "ui/screen_flow/touch_blocker_service.h"

namespace vellmoor {

Task<> GameInitialization::InitializeGameServices() {
    // Text alone, since Run has just set the bar to 0.5 for this phase.
    UpdateLoadingText("Timed Rewards");
    // The key that Register returns is dropped here and in the steps below: none of them waits for
    // a single service, and the wait at the end covers them all.
    Tracker::Register<ITimedRewardService>(TimedRewardService::Create());

    // The figure is the bar's place as the step begins, not when it is done. A step added between
    // two others needs a value between theirs, or the bar would jump back.
    BeginStep(0.525f, "Stats Calculator");
    Tracker::Register<IStatsCalculatorService>(StatsCalculatorService::Create());

    BeginStep(0.55f, "Combat Mode");
    GameServices::RegisterService<ICombatModeService>(co_await CombatModeService::Create());

    BeginStep(0.565f, "Progression");
    // Awaited rather than tracked, because the Progression Track step below gets the manager from
    // the registry before the pending creations are waited for.
    const Ref<ProgressionManager> progression = co_await ProgressionManager::Create();
    GameServices::RegisterService<IProgressionManager>(progression);
    // The same object under a second interface, so both see one state. Replacing one registration
    // alone would split them.
    GameServices::RegisterService<IHeroProgress>(progression);

    BeginStep(0.575f, "Finding Tags");
    GameServices::RegisterService<IFindingTagService>(std::make_shared<FindingTagService>());

    BeginStep(0.587f, "Player Info");
    Tracker::Register<IPlayerInfoService>(PlayerInfoService::Create());

    BeginStep(0.6f, "Hero Content");
    // The argument is evaluated before the call, so the creation runs to its end even if a service
    // is already registered, and only its result is dropped.
    RegisterUnlessPresent<IHeroContentService>(co_await HeroContentService::Create());

    BeginStep(0.625f, "Inventory");
    Tracker::Register<IInventoryService>(InventoryService::Create());

    BeginStep(0.65f, "Touch Blocker");
    // Made only when the loading has not made one for a save conflict already: a blocker made and thrown away would
    // leave its overlay in the scene and take the first one's place in the diagnostics.
    if (!GameServices::GetService<ITouchBlockerService>()) {
        GameServices::RegisterService<ITouchBlockerService>(std::make_shared<TouchBlockerService>());
    }

    BeginStep(0.675f, "Currency Tracker");
    Tracker::Register<ICurrencyTracker>(CurrencyTracker::Create());

    BeginStep(0.7f, "Cumulative Tracker");
    Tracker::Register<ICumulativeTrackerService>(CumulativeTrackerService::Create());

    BeginStep(0.7025f, "Loot Acquired");
    Tracker::Register<ILootAcquiredService>(LootAcquiredService::Create());

    BeginStep(0.706f, "Global Hud");
    GameServices::RegisterService<IGlobalHud>(std::make_shared<GlobalHud>());

    BeginStep(0.712f, "Equipment Emblems");
    Tracker::Register<IEquipmentEmblemService>(EquipmentEmblemService::Create());

    BeginStep(0.725f, "Card Data");
    Tracker::Register<ICardsDataService>(CardsDataService::Create());

    BeginStep(0.75f, "Session Time Tracker");
    // Create hooks the counter to the frames before it reads the stored total, so the seconds that
    // pass during that read are counted too.
    Tracker::Register<ISessionTimeTrackerService>(SessionTimeTrackerService::Create());

    BeginStep(0.762f, "Store Rating");
    Tracker::Register<IStoreRatingService>(StoreRatingService::Create());

    BeginStep(0.775f, "Local Notifications");
    Tracker::Register<ILocalNotificationService>(LocalNotificationService::Create());

    BeginStep(0.8f, "DLC");
    RegisterUnlessPresent<IDLCService>(std::make_shared<DLCService>());

    BeginStep(0.825f, "Generic Rewards");
    GameServices::RegisterService<IGenericRewardService>(std::make_shared<GenericRewardService>());

    BeginStep(0.84f, "Chaos Challenge");
    // The database service can be fetched without a wait here, since the package phase does not go
    // on until it is initialized.
    Tracker::Register<IChaosChallengeService>(ChaosChallengeService::Create(Get<IDatabaseService>()->GetDatabase()));

    BeginStep(0.85f, "PatrolEarnings");
    Tracker::Register<IPatrolEarningsService>(PatrolEarningsService::Create());

    BeginStep(0.86f, "Progression Track");
    RegisterUnlessPresent<IProgressionTrackService>(ProgressionTrackService::Create(Get<IProgressionManager>()));
    // Called on the registered service, not on the one just created, so that a track that was
    // there before and has been kept is set up as well.
    co_await Get<IProgressionTrackService>()->Setup();

    BeginStep(0.87f, "Tutorial");
    Tracker::Register<ITutorialService>(TutorialService::Create());

    BeginStep(0.88f, "Audio Wrapper");
    // The wrapper made for a save conflict during the package phase is deregistered once that is
    // settled, so it does not stop this one from being registered.
    RegisterUnlessPresent<IAudioWrapperService>(std::make_shared<AudioWrapperService>());

    BeginStep(0.9f, "Daily Store");
    RegisterUnlessPresent<IDailyStoreOfferPoolService>(co_await DailyStoreOfferPoolService::Create());

    BeginStep(0.91f, "Survey");
    const auto survey = std::make_shared<SurveyService>();
    // Set up before it is registered, so that nothing can get it from the registry before this
    // call. The inbox below keeps the same order.
    survey->Setup(*Get<IDatabaseService>());
    RegisterUnlessPresent<ISurveyService>(survey);

    BeginStep(0.93f, "Inbox");
    const auto inbox = std::make_shared<InboxService>();
    inbox->Setup(*Get<IDatabaseService>());
    RegisterUnlessPresent<IInboxService>(inbox);

    BeginStep(0.94f, "Encounter Tries");
    RegisterUnlessPresent<IEncounterTriesService>(std::make_shared<EncounterTriesService>());

    BeginStep(0.95f, "Store Remote Config");
    // The package phase has waited for the remote configuration, so it can be read here at once.
    RegisterUnlessPresent<IStoreRemoteConfigService>(StoreRemoteConfigService::FromRemoteConfig());

    BeginStep(0.955f, "Energy Service");
    Tracker::Register<IEnergyService>(EnergyService::Create());

    BeginStep(0.96f, "Adventure Points Tracker");
    Tracker::Register<IAdventurePointsTrackerService>(AdventurePointsTrackerService::Create());

    BeginStep(0.965f, "Chapter Chest");
    Tracker::Register<IChapterChestService>(ChapterChestService::Create(Get<IDatabaseService>()->GetDatabase()));

    BeginStep(0.97f, "Feature Unlock System");
    Tracker::Register<IFeatureUnlockService>(
        FeatureUnlockService::Create(Get<IDatabaseService>()->GetDatabaseProvider()));

    UpdateLoadingProgress(0.98f);
    // Until this returns, a service handed to the tracker above may still be missing from the
    // registry. Code that gets one of them directly belongs below this line.
    co_await Tracker::WaitForPendingInitializations();
    // Not sooner: the hero's stats come from the inventory and the track.
    HeroAnalyticsEventLogger::SetUserPropertiesOnCharacterSelected(Get<IProgressionManager>()->GetSelectedCharacter());

    UpdateLoadingText("Setting up feature unlock save");
    co_await FeatureUnlockFlowMigration::PrepareFeatureUnlockFlowData();
    // The same value as before the wait, so the bar stays where it is until Run reports 1.
    UpdateLoadingProgress(0.98f);
}

}  // namespace vellmoor
