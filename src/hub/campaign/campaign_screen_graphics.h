#pragma once

#include "economy/loot/loot_to_hud_graphics.h"
#include "hub/campaign/world_selector_graphics.h"
#include "offers/bundles/ui/offer_bundle_accesses_controller.h"
#include "offers/piggybank/ui/piggy_bank_campaign_screen_graphics.h"
#include "ui/widgets/tweeners.h"

namespace vellmoor {

// The hub's home, from which a campaign run starts. Its scene is "WorldSelector".
class CampaignScreenGraphics : public View {
    Q_OBJECT

public:
    static Task<> Open(WorldFocusCriterion initialWorldCriterion);
    // The three wallets and the hero button.
    static void SetupGlobalHud();
    // The start of a run waits this long after the world's clip before the battle is loaded.
    static constexpr double kSecondsAfterTheWorldsClip = 0.5;

    VIEW_REF(WorldSelectorGraphics, worldSelector)
    VIEW_REF(Button, startAdventureButton)
    VIEW_REF(Button, settingsButton)
    VIEW_REF(PiggyBankCampaignScreenGraphics, piggyBankGraphics)
    VIEW_REF(OfferBundleAccessesController, offerBundlesAccessController)
    VIEW_REF(LootToHudGraphics, lootToHudGraphics)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnSelectedWorldChanged(WorldPreviewGraphics* selectedWorld, WorldSelectCase worldSelectCase);
    void OnStartAdventureButtonClicked();

    Routine StartupQueueRoutine();
    // The part of the opening during which touch is blocked.
    Routine PresentWorld();
    Routine LeadToTheChests();
    Routine StartFocusOnWorld();
    Routine TryToStartAdventure();

    WorldFocusCriterion worldFocusCriterion_ = WorldFocusCriterion::HighestUnlocked;
    ObjectsHiderTweener unlockedWorldSelectedObjects_;
    Lifetime backKeyLock_{"BackKeyLockLock"};
    RoutineHandle startingAdventure_;
    bool hasAnimatedLoot_ = false;
    bool hasUnlockedANewWorld_ = false;
};

}  // namespace vellmoor
