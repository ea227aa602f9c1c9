/*
 * Draws one world's island, locked or open, with the hero's progress in battles. Setup turns a
 * stage number into a battle index and sets the lock and the completion from it; Unlock later
 * opens the same island in place. WorldSlotGraphics replaces the whole island whenever its world
 * changes.
 */
#include "hub/campaign/world_preview_graphics.h"

#include <QScopeGuard>

#include "core/logging/i_logger.h"
#include "run/progression_config.h"
#include "run/world_progression_config.h"

namespace vellmoor {

void WorldPreviewGraphics::Setup(const ProgressionConfig& campaign, int worldIndex, int highestStageReached) {
    const WorldPreview& preview = campaign.GetWorldPreviewTemplate(worldIndex);
    image->SetSource(preview.Image);
    worldTitle->SetKey(preview.Title);
    numberLabel->SetKey("hub.world_number", worldIndex + 1);

    const auto world = campaign.GetProgression(worldIndex);
    // The stage becomes an index from 0: stage 4 gives 3. Both 0, a world just opened, and -1, a
    // locked one, give 0.
    const int stage = std::max(highestStageReached - 1, 0);
    // A finished world comes in as its stage count plus one: with 10 stages, 11 gives index 10,
    // which is past the end and counts all battles.
    const bool isPastTheEnd = stage >= world->EncounterStages.size();
    battlesAmount_ = static_cast<int>(world->CombatStages.size());
    highestBattleReachedIndex_ = isPastTheEnd ? battlesAmount_ : world->GetCombatIndexForStage(stage);
    // For a stage that is not a battle the count moves one on from what the lookup gives.
    if (!isPastTheEnd && !world->IsCombatStage(stage)) ++highestBattleReachedIndex_;

    SetupWorldLocking(highestStageReached < 0);
    SetupWorldCompletion(highestBattleReachedIndex_ >= battlesAmount_);
}

void WorldPreviewGraphics::SetupWorldLocking(bool isWorldLocked) {
    isUnlocked_ = !isWorldLocked;
    worldTitle->setVisible(isUnlocked_);
    progressData->setVisible(isUnlocked_);
    for (QQuickItem* item : hideWhileLocked) item->setVisible(isUnlocked_);
    lockedOverlay->setVisible(isWorldLocked);
    worldAnimator->Play(isWorldLocked ? "world_idleblocked" : "world_idle");
}

void WorldPreviewGraphics::SetupWorldCompletion(bool isWorldCompleted) {
    completedLabel->setVisible(isWorldCompleted);
    highscoreLabel->setVisible(!isWorldCompleted);
    // With index 3 of 10 battles the label reads (3/10) and the bar stands at 3 of 10.
    highscoreLabel->SetText(Format("({0}/{1})", std::max(highestBattleReachedIndex_, 0), battlesAmount_));
    progressBar->SetMaximum(static_cast<float>(battlesAmount_));
    progressBar->SetValue(static_cast<float>(highestBattleReachedIndex_));
}

Routine WorldPreviewGraphics::StartRun() {
    co_await worldAnimator->PlayAndWait("world_startrun");
}

Routine WorldPreviewGraphics::Unlock() {
    // The music comes back even if a clip below fails.
    const auto restoreMusic = qScopeGuard([this] { featureUnlockAudioPlayer->SetBgmBackToNormalVolume(); });
    co_await featureUnlockAudioPlayer->PlayUnlockSound();
    for (int frame = 0; frame < kFramesBeforeUnlock; ++frame) co_await EndOfFrame();
    co_await lockAnimator->PlayAndWait("unlock");
    co_await worldAnimator->PlayAndWait("world_unblocked");
    // IsUnlocked turns true only here, after both clips, so listeners told earlier still see a
    // locked world.
    SetupWorldLocking(false);
    SetupWorldCompletion(false);
}

void WorldPreviewGraphics::OnDestroy() {
    ProductionEnvironmentLogger(LoggerTags::WorldSelection, Format("World {0} was destroyed.", worldTitle->Text()));
}

void WorldSlotGraphics::SetWorld(const ProgressionConfig& campaign, int worldIndex, int highestStageReached) {
    Destroy(World);
    World = Instantiate<WorldPreviewGraphics>("WorldIsland", this);
    World->Setup(campaign, worldIndex, highestStageReached);
}

REGISTER_QML_TYPES(WorldPreviewGraphics, WorldSlotGraphics);

}  // namespace vellmoor
