/*
 * Runs the campaign's carousel: three slots hold the previous, current and next world, and Flip
 * moves them and exchanges their roles. FocusOnWorldByCriterion must come first, since it fetches
 * progression_, fills the slots and wires the arrows; AnimateUnlockIfNewWorldUnlocked may then
 * flip on to a newly reached world and open its lock. Both work from the selected hero's
 * highscore. World ids count from 1 and indexes from 0, so index 2 is world 3.
 */
#include "hub/campaign/world_selector_graphics.h"

#include "core/async/coroutine_tools.h"
#include "core/logging/i_logger.h"
#include "platform/animation/tween.h"
#include "platform/services/preferences.h"
#include "run/i_progression_manager.h"
#include "run/progression_config.h"
#include "run/world_progression_config.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

constexpr double kFlipSeconds = 0.3;

void ProdLog(const QString& message) {
    ProductionEnvironmentLogger(LoggerTags::WorldSelection, message);
}

Task<RunHighscore> SelectedHeroHighscore() {
    const auto progression = Get<IProgressionManager>();
    return progression->GetCharacterRunHighscore(progression->GetSelectedCharacter());
}

}  // namespace

Routine WorldSelectorGraphics::FocusOnWorldByCriterion(WorldFocusCriterion criterion) {
    ProdLog(Format("Starting focus by {0} criteria.", EnumName(criterion)));
    progression_ = Get<IProgressionManager>()->GetProgressionConfig(CombatModeType::Standard);
    // With no worlds isSetup_ stays false, which also turns off the unlock step later.
    if (progression_->WorldsAmount() < 1) {
        LogError(LoggerTags::UI, "There's not any world set in the campaign progression");
        co_return;
    }

    const RunHighscore highscore = co_await SelectedHeroHighscore();
    currentWorldIndex_ = ChooseWorldIndex(criterion, highscore);
    // The focused world is shown open: the clamp turns kLocked, -1, into stage 0, which Setup
    // takes as unlocked.
    const int stage = std::max(GetWorldHighscore(SelectedWorldIdentifier(), highscore), 0);
    currentWorldSlot->SetWorld(*progression_, currentWorldIndex_, stage);
    LoadWorldToSlot(prevWorldSlot, currentWorldIndex_ - 1, highscore);
    LoadWorldToSlot(nextWorldSlot, currentWorldIndex_ + 1, highscore);
    prevWorldButton->OnClick.Subscribe(this, [this] { Start(Flip(-1)); });
    nextWorldButton->OnClick.Subscribe(this, [this] { Start(Flip(1)); });
    UpdateSelectorComponents();
    Tweens::Fade(this, 1, 0.15);
    isSetup_ = true;

    // The focused world is already in the centre, so this only notes it and remembers it.
    co_await CoroutineTools::TryCatchCoroutine(
        FocusOnTargetWorld(currentWorldIndex_),
        [](const std::exception_ptr& error) { ProdLog(MessageOf(error) + " Focus on chosen world failed"); });
}

Routine WorldSelectorGraphics::FocusOnTargetWorld(int target) {
    ProdLog(Format("Starting to focus on world {0}.", target));
    // The test compares the index plus one with the target. From index 0 a target of 2 gives one
    // flip and then stops, as 2 < 2 fails; a target equal to the current index gives none. The
    // unlock step therefore passes the new world's id, not its index.
    while (currentWorldIndex_ + 1 < target && progression_->IsWorldVisible(currentWorldIndex_ + 1)) {
        ProdLog(Format("Selected world {0}.", currentWorldIndex_ + 1));
        co_await CoroutineTools::TryCatchCoroutine(
            Flip(1), [](const std::exception_ptr& error) { ProdLog(MessageOf(error) + " Carousel failed"); });
    }
    ProdLog(Format("Finished to focus on world {0}.", target));
    // Written here as well, because Flip does not remember a world that is still locked.
    Preferences::SetInt(LastSelectedWorldKey, SelectedWorldIdentifier());
}

int WorldSelectorGraphics::ChooseWorldIndex(WorldFocusCriterion criterion, const RunHighscore& highscore) const {
    // A world whose unlock is still to be shown is flipped to from the one before it.
    int highest = std::min(highscore.ReachedWorld, progression_->WorldsAmount());
    // With world 3 reached, world 2 viewed and world 3 visible, highest drops from 3 to 2, so
    // HighestUnlocked opens on index 1 and the unlock flips on to world 3.
    if (HasPendingUnlockingAnimation(highest, highscore)) --highest;

    int wanted = 1;
    if (criterion == WorldFocusCriterion::HighestUnlocked) wanted = highest;
    if (criterion == WorldFocusCriterion::LastSelected) wanted = Preferences::GetInt(LastSelectedWorldKey, 1);
    if (criterion == WorldFocusCriterion::LastPlayed) {
        wanted = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).CurrentRunWorld;
    }
    // The last world selected or played may have been another hero's, and locked for this one.
    return std::max(std::min(wanted, highest), 1) - 1;
}

bool WorldSelectorGraphics::HasPendingUnlockingAnimation(int worldId, const RunHighscore& highscore) const {
    // Pending means the furthest world reached, not yet viewed by this hero, and visible in the
    // campaign.
    return highscore.ViewedWorld < worldId && worldId == highscore.ReachedWorld &&
           progression_->IsWorldVisible(worldId - 1);
}

int WorldSelectorGraphics::GetWorldHighscore(int worldId, const RunHighscore& highscore) const {
    if (worldId > highscore.ReachedWorld) return WorldPreviewGraphics::kLocked;
    if (worldId == highscore.ReachedWorld) return highscore.ReachedStage;
    // A world already passed gets one more than its stages, for instance 11 for 10, which Setup
    // reads as completed.
    return static_cast<int>(progression_->GetProgression(worldId - 1)->EncounterStages.size()) + 1;
}

void WorldSelectorGraphics::LoadWorldToSlot(WorldSlotGraphics* slot, int worldIndex, const RunHighscore& highscore) {
    // Relies on IsWorldVisible to turn down an index outside the campaign, such as -1 before the
    // first world. The slot then keeps what it had.
    if (!progression_->IsWorldVisible(worldIndex)) return;
    slot->SetWorld(*progression_, worldIndex, GetWorldHighscore(worldIndex + 1, highscore));
}

Ref<WorldProgressionConfig> WorldSelectorGraphics::SelectedWorldProgression() const {
    return progression_->GetProgression(currentWorldIndex_);
}

void WorldSelectorGraphics::UpdateSelectorComponents() {
    prevWorldButton->setVisible(progression_->IsWorldVisible(currentWorldIndex_ - 1));
    nextWorldButton->setVisible(progression_->IsWorldVisible(currentWorldIndex_ + 1));
}

Routine WorldSelectorGraphics::Flip(int step) {
    const TouchBlockedScope blocked("WorldSelectorGraphics::Flip");
    // These are references to the member pointers, so the assignment after the movement changes
    // the slots' roles themselves.
    WorldSlotGraphics*& target = step > 0 ? nextWorldSlot : prevWorldSlot;
    WorldSlotGraphics*& opposite = step > 0 ? prevWorldSlot : nextWorldSlot;

    co_await CoroutineTools::TryCatchCoroutine(
        CycleWorldPositions(target, opposite),
        [](const std::exception_ptr& error) { ProdLog(MessageOf(error) + " Cycle world positions failed"); });
    // The tuple on the right copies all three pointers before any is assigned. With A, B, C as
    // previous, current and next, a step of 1 leaves B, C, A.
    std::tie(opposite, currentWorldSlot, target) = std::tuple(currentWorldSlot, target, opposite);
    currentWorldIndex_ += step;

    // A locked world can be looked at, but a flip to it is not remembered for the next opening.
    if (SelectedWorld()->IsUnlocked()) Preferences::SetInt(LastSelectedWorldKey, SelectedWorldIdentifier());
    UpdateSelectorComponents();
    OnSelectedWorldChanged(SelectedWorld(), WorldSelectCase::Selection);
    // By now target names the slot that went round to the far side, and it gets the world beyond
    // the new current one. Touch stays blocked until it is filled.
    LoadWorldToSlot(target, currentWorldIndex_ + step, co_await SelectedHeroHighscore());
}

Routine WorldSelectorGraphics::CycleWorldPositions(WorldSlotGraphics* target, WorldSlotGraphics* opposite) {
    // Taken before the tween changes it, since the third slot is put there at the end.
    const double targetX = target->x();
    ProdLog("Initializing tween.");
    // Not awaited: both moves last equally long, and the wait is on the second.
    Tweens::LocalMoveX(currentWorldSlot, opposite->x(), kFlipSeconds);
    co_await Tweens::LocalMoveX(target, currentWorldSlot->x(), kFlipSeconds);
    ProdLog("Ending tween.");
    opposite->setX(targetX);
}

Routine WorldSelectorGraphics::AnimateUnlockIfNewWorldUnlocked() {
    co_await EndOfFrame();
    RunHighscore highscore = co_await SelectedHeroHighscore();
    // Plays only if the screen stands on the world just before the new one. If it opened on an
    // earlier world, the unlock stays pending.
    if (!isSetup_ || !HasPendingUnlockingAnimation(SelectedWorldIdentifier() + 1, highscore)) co_return;

    co_await FocusOnTargetWorld(SelectedWorldIdentifier() + 1);
    ProdLog("Unlock Initialized");
    // A failed animation is only logged, so the record below is still written and the unlock does
    // not return on the next visit.
    co_await CoroutineTools::TryCatchCoroutine(SelectedWorld()->Unlock(), [](const std::exception_ptr& error) {
        ProdLog(MessageOf(error) + " Unlock animation failed");
    });

    // Stage 0 makes Setup show the world as open, where a negative stage means locked; the new
    // ViewedWorld ends the pending state.
    highscore.ReachedStage = 0;
    highscore.ViewedWorld = SelectedWorldIdentifier();
    const auto progression = Get<IProgressionManager>();
    co_await progression->UpdateRunHighscore(progression->GetSelectedCharacter(), highscore);
    ProdLog("Unlock Ending");
    // Sent after Unlock has opened the island, because the campaign screen hides its start button
    // for a world that is still locked.
    OnSelectedWorldChanged(SelectedWorld(), WorldSelectCase::Unlock);
    // A new world may have unlocked a hero.
    Get<IGlobalHud>()->ForceCheckCharacterButtonAlert();
}

REGISTER_QML_TYPES(WorldSelectorGraphics);

}  // namespace vellmoor
