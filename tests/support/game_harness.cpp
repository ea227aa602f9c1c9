#include "support/game_harness.h"

#include "app/game.h"
#include "app/game_initialization.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "offers/i_bundle_support_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_persistent_data.h"
#include "support/tutorials.h"

namespace vellmoor {

void GameHarness::Start() {
    StartGame();
}

void GameHarness::Boot() {
    Await(LoadGame());
}

void GameHarness::BecomeReturningPlayer() {
    if (!GameInitialization::IsInitialized) Boot();
    MarkAllTutorialsSeen();
    // Told of the piggy bank before, unless the test has said otherwise.
    const auto saved = Get<IPersistentData>();
    if (!saved->HasValue(PiggyBankService::HasSeenUnlockPopupKey))
        saved->SetValue(PiggyBankService::HasSeenUnlockPopupKey, true);
    Await(Get<IPrivacyPolicyGDPR>()->SetConsent(true));
    const auto progression = Get<IProgressionManager>();
    int& startedRuns = progression->GetRunProgression(CombatModeType::Standard).StartedRuns;
    startedRuns = std::max(startedRuns, 1);
    Await(progression->UpdateProgressionDaoFromCache(CombatModeType::Standard));
    // And has been offered every bundle before, so that no bundle's popup opens by itself over the campaign screen.
    for (const OfferBundle bundle : OfferBundleNames::All()) Await(Get<IBundleSupportService>()->SetVisualized(bundle));
}

void GameHarness::OpenMainMenu() {
    BecomeReturningPlayer();
    Await(MainMenuGraphics::Open());
    // A saved run is offered in a popup.
    RunUntil([this] { return CanTap("playButton") || Find("ContinuePopup"); }, "the main menu");
}

void GameHarness::OpenCampaign(WorldFocusCriterion criterion) {
    BecomeReturningPlayer();
    Await(CampaignScreenGraphics::Open(criterion));
    Step(2);
    RunUntil([this] { return CanTap("startAdventureButton"); }, "the campaign screen");
}

}  // namespace vellmoor
