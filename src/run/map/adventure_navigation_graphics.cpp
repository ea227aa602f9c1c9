/*
 * Offers the paths to the next stage and leads the player down the chosen one. DecideNextEncounter
 * puts the options on the signs and reveals the map; a click goes through PathSelected to
 * GotoEvent or GotoCombat. Both first await LeaveThrough, which stores the choice and hides the
 * map behind the blackout, then bring up the event or fight in the dark, open the blackout and
 * save the run's row. The signs know their option only by its index in options_, which keeps the
 * offer until the next one replaces it.
 */
#include "run/map/adventure_navigation_graphics.h"

#include "cards/views/deck_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/i_card_manager.h"
#include "combat/pause/pause_graphics.h"
#include "combat/presentation/screen_views.h"
#include "core/logging/i_logger.h"
#include "platform/animation/tween.h"
#include "platform/scene/placement.h"
#include "run/encounter_config.h"
#include "run/events/event_popup_graphics.h"
#include "run/map/adventure_path_graphics.h"
#include "run/popups/pre_boss_popup_graphics.h"
#include "run/run_choice_events.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

constexpr auto kLogTag = "Navigation Cycle";
constexpr auto kTooManyEncounterOptionsError =
    "There is too many options set for the next encounter, the max amount should be 2";
constexpr double kDarkSeconds = 0.5;

}  // namespace

void AdventureNavigationGraphics::OnCreate() {
    pauseButton->OnClick.Subscribe(this, PauseGraphics::Open);
    HideNavigation();
}

// Hides all three signs because an offer only ever shows the ones it uses: a sign left visible
// from the last stage would stand beside the new ones.
void AdventureNavigationGraphics::HideNavigation() {
    overlay->setVisible(false);
    for (AdventurePathGraphics* sign : {leftPath, forwardPath, rightPath}) sign->setVisible(false);
    navigationAnimator->Play("Navigation_Out");
}

Task<> AdventureNavigationGraphics::DecideNextEncounter(std::vector<EncounterOption> encounterOptions) {
    SetWorldPosition(progressionStatus, WorldPosition(centerProgressionPosition));
    LogInfo(kLogTag, "DrawEncounterOptions");
    deckGraphics->Setup(std::make_shared<Deck>(co_await Get<ICardManager>()->GetDeckCards()));
    if (encounterOptions.size() > 2) LogError("Combat", kTooManyEncounterOptionsError);

    // Padded or cut to two, since the analytics below read both entries. The branch therefore
    // tests the size of the parameter: options_ has two entries even when one path is offered.
    options_ = encounterOptions;
    options_.resize(2);
    if (encounterOptions.size() == 1) {
        // Not awaited, so the map opens while the progress bar is still gliding aside; the sign
        // follows once the bar has arrived.
        Start(ShowOnlyPath());
    } else {
        ShowPath(leftPath, 0);
        ShowPath(rightPath, 1);
    }
    co_await SendAnalytics<AnalyticsEventPathSelectorOffered>(options_[0], options_[1]);
    // The view can be destroyed during the wait above, and the lines below use its members.
    if (IsDestroyed()) co_return;

    LogInfo(kLogTag, "Set Navigation Graphics");
    overlay->setVisible(true);
    navigationAnimator->Play("Navigation_In");
    PauseGraphics::CanPause = true;
}

Routine AdventureNavigationGraphics::ShowOnlyPath() {
    co_await Tweens::Move(progressionStatus, WorldPosition(leftProgressionPosition), progressionTweenDuration)
        .SetEase(Ease::InOutCubic);
    ShowPath(forwardPath, 0);
}

void AdventureNavigationGraphics::ShowPath(AdventurePathGraphics* sign, int optionIndex) {
    sign->Setup(options_[optionIndex], [=, this] { PathSelected(sign, optionIndex); });
}

void AdventureNavigationGraphics::PathSelected(AdventurePathGraphics* sign, int optionIndex) {
    // The position is sent counting from 1: the left or the lone forward sign gives 1, the right
    // one 2.
    SendAnalytics<AnalyticsEventPathSelectorAccepted>(options_[0], options_[1], optionIndex + 1);
    // A run that was given up half way down the path would still arrive.
    PauseGraphics::CanPause = false;
    const EncounterOption& option = options_[optionIndex];
    // Both routines take the option by value. A reference into options_ would dangle as soon as
    // the next offer replaces the list while they still run.
    Start(option.type == AdventureNodeType::Event ? GotoEvent(sign, option) : GotoCombat(sign, option));
}

// The map is put away before anything else begins, since an event that ends at once shows the next one.
Routine AdventureNavigationGraphics::LeaveThrough(AdventurePathGraphics* sign, EncounterOption option) {
    const TouchBlockedScope blocked("leaving the map");
    co_await Get<IProgressionManager>()->SetCurrentEncounterVariationIndex(option.variationIndex);
    const QPointF place = WorldPosition(sign);
    co_await blackout->Close(static_cast<float>(place.x()), static_cast<float>(place.y()));
    HideNavigation();
}

Routine AdventureNavigationGraphics::GotoEvent(AdventurePathGraphics* sign, EncounterOption option) {
    // The touch block inside LeaveThrough ends with it, so a new one is taken for the time in the
    // dark.
    co_await LeaveThrough(sign, option);
    TouchBlockedScope blocked("going to an event");
    // The event is opened without waiting for its end, so the blackout can open over it. The cast
    // throws if the option's config is not an event.
    EventPopupGraphics::OpenEvent(dynamic_cast<EventConfig&>(*option.config).Type, RefTo(this));
    co_await Seconds(kDarkSeconds);
    blocked.Dispose();
    co_await blackout->Open();
    Get<IProgressionManager>()->UpdateCurrentModeProgressionDaoFromCache();
}

Routine AdventureNavigationGraphics::GotoCombat(AdventurePathGraphics* sign, EncounterOption option) {
    const auto progression = Get<IProgressionManager>();
    const auto fight = std::dynamic_pointer_cast<EncounterConfig>(option.config);
    co_await LeaveThrough(sign, option);
    // Before the battle can write the row, or the next stage would take this one's offer for its own.
    progression->ResetCurrentEvent();
    ResetLastlyOfferedVariationOptions(*progression);

    TouchBlockedScope blocked("going to a fight");
    // Awaited, so the dark pause starts only when the initializer is done with the fight.
    co_await Get<ICombatInitializer>()->NextCombat(fight);
    co_await Seconds(kDarkSeconds);
    blocked.Dispose();
    // Only the campaign announces its boss. The blackout stays closed until that popup has ended.
    if (fight->type == EncounterType::BossFight && progression->GetCurrentCombatMode() == CombatModeType::Standard) {
        co_await UntilEnded(PreBossPopupGraphics::Open());
    }
    co_await blackout->Open();
    progression->UpdateCurrentModeProgressionDaoFromCache();
}

REGISTER_QML_TYPES(AdventureNavigationGraphics);

}  // namespace vellmoor
