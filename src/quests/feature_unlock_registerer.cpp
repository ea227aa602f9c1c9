#include <map>

#include "core/game_services.h"
#include "core/i_hero_progress.h"
#include "economy/i_energy_service.h"
#include "quests/i_feature_unlock_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using enum FeatureUnlockName;
using UnlockTest = IFeatureUnlockService::UnlockTest;

std::map<FeatureUnlockName, FeatureUnlockRegisterer::UnlockTestMaker>& RegisteredTests() {
    static std::map<FeatureUnlockName, FeatureUnlockRegisterer::UnlockTestMaker> tests;
    return tests;
}

// Whether the feature counts as unlocked. The features of other folders register their own tests.
UnlockTest UnlockTestOf(FeatureUnlockName feature, int swordsmanReachedWorld) {
    switch (feature) {
        case ChaoticPack:
            return [] { return Task<bool>::Completed(Get<IEnergyService>()->IsEnergyWalletUnlocked()); };
        case Quests:
            return [] { return Get<IQuestServiceWrapper>()->IsQuestSystemAvailable(); };
        case MaelisCharacter:
            return [] { return Get<IHeroProgress>()->IsCharacterUnlocked(Character::Witch); };
        default:
            break;
    }
    if (const auto registered = RegisteredTests().find(feature); registered != RegisteredTests().end()) {
        return registered->second(swordsmanReachedWorld);
    }
    return [] { return Task<bool>::Completed(false); };
}

// The screen that a feature's place on the hub leads to. Until it is in the game the feature has no such place, so
// its announcement would have nowhere to fly to and is not made.
const char* ScreenOf(FeatureUnlockName feature) {
    switch (feature) {
        case ChaosBounty:
            return Screens::ChaosChallenge;
        case Patrol:
            return Screens::PatrolEarningsPopup;
        case Quests:
            return Screens::QuestsPopup;
        case PiggyBank:
            return Screens::PiggyBankViewPopup;
        case ProgressionTrackSwordsman:
        case ProgressionTrackWitch:
            return Screens::HeroProgression;
        default:
            return nullptr;
    }
}

UnlockTest OnceOnScreen(FeatureUnlockName feature, UnlockTest test) {
    const char* screen = ScreenOf(feature);
    if (!screen || Get<IScreenFlowController>()->HasScreen(screen)) return test;
    return [] { return Task<bool>::Completed(false); };
}

Task<int> SwordsmanReachedWorld() {
    co_return (co_await Get<IHeroProgress>()->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld;
}

}  // namespace

bool FeatureUnlockRegisterer::RegisterUnlockTest(FeatureUnlockName feature, UnlockTestMaker test) {
    RegisteredTests()[feature] = std::move(test);
    return true;
}

// Every test runs on every run end; a feature that has a row already keeps it.
Task<> FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd() {
    const auto service = Get<IFeatureUnlockService>();
    const Ref<IDatabase> database = GameDatabase();
    const int reachedWorld = co_await SwordsmanReachedWorld();
    for (const FeatureUnlockName feature : {ChaosBounty, Patrol, Quests, MaelisCharacter, PiggyBank, ChaoticPack,
                                            ProgressionTrackSwordsman, ProgressionTrackWitch}) {
        co_await service->ScheduleNewFeatureIfUnlocked(database, feature,
                                                       OnceOnScreen(feature, UnlockTestOf(feature, reachedWorld)));
    }
}

// A save from before the announcements: what it has unlocked counts as announced. A test that fails leaves the flag
// unset, so that the next start tries again from the first feature.
Task<> FeatureUnlockFlowMigration::PrepareFeatureUnlockFlowData() {
    const auto persistentData = Get<IPersistentData>();
    if (persistentData->GetValue<bool>(kDoneKey)) co_return;

    const auto service = Get<IFeatureUnlockService>();
    const Ref<IDatabase> database = Get<IDatabaseService>()->GetDatabaseProvider()->GetDatabase();
    for (const FeatureUnlockName feature : {ChaosBounty, ChaoticPack, Patrol, Quests, MaelisCharacter}) {
        co_await service->AddNewFeatureAsShownIfUnlocked(database, feature, UnlockTestOf(feature, 0));
    }
    const int reachedWorld = co_await SwordsmanReachedWorld();
    for (const FeatureUnlockName feature : {PiggyBank, ProgressionTrackSwordsman, ProgressionTrackWitch}) {
        co_await service->AddNewFeatureAsShownIfUnlocked(database, feature, UnlockTestOf(feature, reachedWorld));
    }
    persistentData->SetValue(kDoneKey, true);
}

void FeatureUnlockFlowMigration::ResetMigrationState() {
    Get<IPersistentData>()->SetValue(kDoneKey, false);
}

}  // namespace vellmoor
