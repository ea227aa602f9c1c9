#include "app/game_initialization.h"

namespace vellmoor {

Task<> GameInitialization::InitializeGameServices() {
    UpdateLoadingText("Timed Rewards");
    // WIRE lead: ITimedRewardService

    BeginStep(0.525f, "Stats Calculator");
    // WIRE runstate: track IStatsCalculatorService

    BeginStep(0.55f, "Combat Mode");
    // WIRE runstate: await and register ICombatModeService

    BeginStep(0.565f, "Progression");
    // WIRE runstate: await and register IProgressionManager

    BeginStep(0.575f, "Finding Tags");
    // WIRE core: track IFindingTagService

    BeginStep(0.587f, "Player Info");
    // WIRE runstate: track IPlayerInfoService

    BeginStep(0.6f, "Hero Content");
    // WIRE runstate: await IHeroContentService (guarded)

    BeginStep(0.625f, "Inventory");
    // WIRE lead: track IInventoryService

    BeginStep(0.65f, "Touch Blocker");
    // WIRE flow: track ITouchBlockerService

    BeginStep(0.675f, "Currency Tracker");
    // WIRE economy: track ICurrencyTracker

    BeginStep(0.7f, "Cumulative Tracker");
    // WIRE storage: track ICumulativeTrackerService

    BeginStep(0.7025f, "Loot Acquired");
    // WIRE economy: track ILootAcquiredService

    BeginStep(0.706f, "Global Hud");
    // WIRE hud: track IGlobalHud

    BeginStep(0.712f, "Equipment Emblems");
    // WIRE lead: track IEquipmentEmblemService

    BeginStep(0.725f, "Card Data");
    // WIRE runstate: track ICardsDataService

    BeginStep(0.75f, "Session Time Tracker");
    // WIRE storage: track ISessionTimeTrackerService

    BeginStep(0.762f, "Store Rating");
    // WIRE lead: IStoreRatingService

    BeginStep(0.775f, "Local Notifications");
    // WIRE lead: ILocalNotificationService

    BeginStep(0.8f, "DLC");
    // WIRE assets: IDLCService (guarded)

    BeginStep(0.825f, "Generic Rewards");
    // WIRE rewards: track IGenericRewardService

    BeginStep(0.84f, "Chaos Challenge");
    // WIRE lead: IChaosChallengeService

    BeginStep(0.85f, "PatrolEarnings");
    // WIRE lead: IPatrolEarningsService

    BeginStep(0.86f, "Progression Track");
    // WIRE lead: IProgressionTrackService

    BeginStep(0.87f, "Tutorial");
    // WIRE flow: track ITutorialService

    BeginStep(0.88f, "Audio Wrapper");
    // WIRE core: IAudioWrapperService (guarded)

    BeginStep(0.9f, "Daily Store");
    // WIRE lead: IDailyStoreOfferPoolService

    BeginStep(0.91f, "Survey");
    // WIRE lead: ISurveyService

    BeginStep(0.93f, "Inbox");
    // WIRE lead: IInboxService

    BeginStep(0.94f, "Encounter Tries");
    // WIRE runstate: IEncounterTriesService (guarded)

    BeginStep(0.95f, "Store Remote Config");
    // WIRE lead: IStoreRemoteConfigService

    BeginStep(0.955f, "Energy Service");
    // WIRE economy: track IEnergyService

    BeginStep(0.96f, "Adventure Points Tracker");
    // WIRE economy: track IAdventurePointsTrackerService

    BeginStep(0.965f, "Chapter Chest");
    // WIRE lead: IChapterChestService

    BeginStep(0.97f, "Feature Unlock System");
    // WIRE lead: IFeatureUnlockService

    UpdateLoadingProgress(0.98f);
    co_await Tracker::WaitForPendingInitializations();

    UpdateLoadingText("Setting up feature unlock save");
    // WIRE lead: FeatureUnlockFlowMigration
    UpdateLoadingProgress(0.98f);
}

}  // namespace vellmoor
