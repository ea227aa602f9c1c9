/*
 * Runs the menu bar at the bottom of the hub's screens: it links each tab to its screen, and
 * lights a badge on tabs where something is waiting. The kSections table drives both, while the
 * buttons themselves are found by the name of their section. Badges are worked out in a routine
 * that asks other services one by one, so they can appear some time after UpdateLowerHud has
 * returned. While it exists, the bar is registered as the ILowerHudService through which other
 * code reaches it.
 */
#include "hub/lower_hud/lower_hud_graphics.h"

#include "core/game_services.h"
#include "economy/i_currency_tracker.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "idle/i_timed_reward_service.h"
#include "inventory/i_inventory_service.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track/ui/progression_track_graphics.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "store/i_daily_store_offer_pool_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screen_openers.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

// The screen's name decides whether the tab is shown, and the function is what a tap on it runs.
struct SectionLink {
    MenuSection section;
    const char* screenName;
    Task<> (*open)();
};

// In the order in which their badges are worked out.
constexpr SectionLink kSections[] = {
    {MenuSection::Inventory, Screens::InventoryScene, [] { return ScreenOpeners::Open(Screens::InventoryScene); }},
    {MenuSection::Store, Screens::StoreScene, [] { return StoreScreens::OpenStore(StoreAnchor::None); }},
    {MenuSection::ProgressionTrack, Screens::HeroProgression, ProgressionTrackGraphics::Open},
    {MenuSection::Adventure, Screens::WorldSelector,
     [] { return CampaignScreenGraphics::Open(WorldFocusCriterion::LastSelected); }},
    {MenuSection::ChaosChallenge, Screens::ChaosChallenge, [] { return ScreenOpeners::Open(Screens::ChaosChallenge); }},
};

Task<bool> CanImproveEquipment() {
    const auto inventory = Get<IInventoryService>();
    const EquippedEquipments worn = co_await inventory->GetEquippedEquipments();
    // The cheaper question comes first: one worn item that can be upgraded settles the answer
    // without asking for any recommendation. Empty slots are skipped.
    for (const Ref<Equipment>& item : worn.ToList()) {
        if (item && inventory->CheckIfCanBeUpgraded(item, 1)) co_return true;
    }
    for (const AttributeType slot : {AttributeType::Attack, AttributeType::Defense, AttributeType::Health}) {
        const Ref<Equipment> item = worn.GetEquipment(slot);
        const Ref<Equipment> recommended = co_await inventory->GetRecommendedItem(slot);
        // For a filled slot the badge is due when the recommended item differs from the worn one;
        // for an empty slot, when there is anything to recommend at all.
        if (item ? !item->Equals(recommended) : recommended != nullptr) co_return true;
    }
    co_return false;
}

Task<bool> HasSomethingToClaimInStore() {
    const bool hasReward = co_await Get<ITimedRewardService>()->HasAnyAvailableReward(TimedRewardCategory::Store);
    const bool hasBought = co_await Get<IDailyStoreOfferPoolService>()->GetOfferBoughtState(DailyStoreIndex::FixedSlot);
    // Any one of the three is enough: a timed reward that is ready, the fixed daily offer not yet
    // taken, or chest keys left to spend.
    co_return hasReward || !hasBought || Get<ICurrencyTracker>()->HasUnspentChestKeys();
}

// True while the player wears at least one item but has not yet been through the first run with
// equipment.
Task<bool> HasYetToTryEquipment() {
    if (co_await Get<ITutorialService>()->HasSeen(TutorialKey::FirstRunWithEquipment)) co_return false;
    co_return !(co_await Get<IInventoryService>()->GetEquippedEquipments()).IsEmpty();
}

}  // namespace

void LowerHudGraphics::OnCreate() {
    for (const auto& [section, screenName, open] : kSections) {
        // Throws when the bar lacks a button, so a section added to kSections needs its button in
        // every layout of the bar.
        MenuButton& tab = ButtonOf(section);
        // The tab of the screen already shown is only animated. It gets no click handler here, so
        // a tap on it does not open the same screen again.
        if (tab.section == screen) {
            tab.PlaySelectedButtonAnim();
        } else {
            tab.setVisible(Get<IScreenFlowController>()->HasScreen(screenName));
            tab.button->OnClick.Subscribe(this, open);
        }
    }
    // The inventory's scene is long to compile, and its tab often the next tap: it is compiled while this screen is
    // shown, rather than in the frame that opens it.
    if (ButtonOf(MenuSection::Inventory).isVisible()) ViewTree::PrepareTemplate(Screens::InventoryScene);
    // So is the store's, with its many cards.
    if (ButtonOf(MenuSection::Store).isVisible()) ViewTree::PrepareTemplate(Screens::StoreScene);
    GameServices::RegisterService<ILowerHudService>(RefTo(this));
}

void LowerHudGraphics::OnDestroy() {
    // The bar of the next screen may have registered itself before this one is destroyed.
    // Deregistering without the check would then remove the newer bar.
    if (GameServices::GetService<ILowerHudService>().get() == this) GameServices::DeregisterService<ILowerHudService>();
}

MenuButton& LowerHudGraphics::ButtonOf(MenuSection section) const {
    // The list holds pointers whose section is a string, so the enum's name is what gets compared.
    // An unknown section is an error and never yields a null button.
    const auto found = std::ranges::find(sectionMenuButtons, EnumName(section), &MenuButton::section);
    if (found == sectionMenuButtons.end()) throw Error("The menu bar has no button for " + EnumName(section));
    return **found;
}

void LowerHudGraphics::UpdateLowerHud(bool skipIfAlreadyOn) {
    // An older refresh would go on to show badges from what it had read before.
    refresh_.Stop();
    refresh_ = Start(RefreshBadges(skipIfAlreadyOn));
}

Routine LowerHudGraphics::RefreshBadges(bool skipIfAlreadyOn) {
    for (MenuButton* tab : sectionMenuButtons) tab->SetNotification(false);
    // Each answer is awaited before the next question is put, so badges light up in the table's
    // order and a slow service delays those after it.
    for (const SectionLink& link : kSections) {
        MenuButton& tab = ButtonOf(link.section);
        if (skipIfAlreadyOn && tab.IsNotificationActive()) continue;
        if (co_await DeservesBadge(link.section)) tab.SetNotification(true);
    }
}

Task<> LowerHudGraphics::UpdateInventoryNotification(bool skipIfAlreadyOn) {
    MenuButton& tab = ButtonOf(MenuSection::Inventory);
    if (skipIfAlreadyOn && tab.IsNotificationActive()) co_return;
    // Only ever lights the badge: a negative answer leaves one that is already on. Clearing is
    // done by RefreshBadges.
    if (co_await CanImproveEquipment()) tab.SetNotification(true);
}

Task<bool> LowerHudGraphics::DeservesBadge(MenuSection section) const {
    switch (section) {
        case MenuSection::Inventory:
            return CanImproveEquipment();
        case MenuSection::Store:
            return HasSomethingToClaimInStore();
        case MenuSection::ProgressionTrack:
            // The alerts are known at once, so the answer is wrapped in a finished task to match
            // the other sections, which have to be awaited.
            return Task<bool>::Completed(Get<IProgressionTrackService>()->HasAlerts());
        case MenuSection::ChaosChallenge:
            return Get<IChaosChallengeService>()->HasAnyPendingChallenge();
        default:
            // Of the sections in the table only Adventure ends up here. Its question is put just
            // on the inventory screen, where the badge leads a player who has put on equipment
            // towards a run with it.
            return screen == EnumName(MenuSection::Inventory) ? HasYetToTryEquipment() : Task<bool>();
    }
}

void LowerHudGraphics::LockLowerHud() {
    // The bar passes itself as the owner of the lock, and UnlockLowerHud must hand over the same
    // owner to take it off again.
    for (MenuButton* tab : sectionMenuButtons) tab->AddLock(this);
}

void LowerHudGraphics::UnlockLowerHud() {
    for (MenuButton* tab : sectionMenuButtons) tab->RemoveLock(this);
}

REGISTER_QML_TYPES(LowerHudGraphics);

}  // namespace vellmoor
