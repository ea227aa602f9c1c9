/*
 * Shows the chapter chest track and turns taps into claims. The track subscribes to the service,
 * writes the hero's record and hands three or four chests to its chest views. A tap on a claimable
 * chest plays the opening and then asks the service to claim. The service's event, not the tapped
 * chest, leads back to the track, which fetches the window again, slides if it has moved and sets
 * up the views anew.
 */
#include "modes/chapter_chest/chapter_chest_track_graphics.h"

#include "core/async/coroutine_manager.h"
#include "core/async/coroutine_tools.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "modes/i_chapter_chest_service.h"
#include "platform/text/format.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

void ChapterChestGraphics::OnCreate() {
    // Matches the initial Locked state until the first Setup brings a real chest.
    SetChestAnimation(closedChestAnimationKey);
    interactionButton->OnClick.Subscribe(this, &ChapterChestGraphics::ChestInteraction);
}

void ChapterChestGraphics::Setup(ChestDataWithState chest) {
    chestData_ = std::move(chest.data);
    currentState_ = chest.state;
    SetAnimatedChestState(currentState_);
    // The same view is set up again after a claim, so this undoes the disabling done by the tap
    // that opened the chest.
    interactionButton->SetInteractable(true);
    Start(SetupTooltipAndTexts());
}

Routine ChapterChestGraphics::SetupTooltipAndTexts() {
    // A copy, since another Setup can replace chestData_ during the await below; tooltip and both
    // texts of one run then describe the same chest.
    const ChapterChestData chest = chestData_;
    co_await tooltip->Setup(chest.Rewards);
    unlockByWorldText->SetText(QString::number(chest.UnlockRule.WorldIndex));
    unlockByBattleText->SetText(Format(highScoreTextTemplate, chest.UnlockRule.BattleIndex));
}

// Picks the resting animation of a state. The opening animation is no state of its own and is
// played only from ChestInteraction.
void ChapterChestGraphics::SetAnimatedChestState(ChestState state) {
    switch (state) {
        case ChestState::Locked:
            return SetChestAnimation(closedChestAnimationKey);
        case ChestState::Claimable:
            return SetChestAnimation(readyToOpenChestAnimationKey);
        case ChestState::Claimed:
            return SetChestAnimation(openedChestAnimationKey);
    }
}

void ChapterChestGraphics::SetChestAnimation(const QString& key) {
    chestAnimator->Play(key);
}

// The chest turns Claimed at once, before anything is saved, so that a second tap does nothing; the track sets it up
// again from the service once the rewards popup has closed.
void ChapterChestGraphics::ChestInteraction() {
    switch (currentState_) {
        case ChestState::Claimable:
            interactionButton->SetInteractable(false);
            SetChestAnimation(openChestAnimationKey);
            PlaySfx(SoundNames::CHESTOPENING);
            StartCoroutine(CoroutineFlag::WorldSelector, CallbackAfterAnimationEnds(openChestAnimationKey), this);
            currentState_ = ChestState::Claimed;
            return;
        case ChestState::Locked:
            Start(ShowContents());
            return;
        case ChestState::Claimed:
            return;
    }
}

// From the next frame, so that the tap that opens the bubble is not the touch that hides it.
Routine ChapterChestGraphics::ShowContents() {
    co_await NextFrame();
    tooltip->setVisible(true);
}

// Touch waits under the chest's own key, which goes with the chest if the screen is left meanwhile; the chest is
// then still there to be claimed.
Routine ChapterChestGraphics::CallbackAfterAnimationEnds(QString key) {
    const Lifetime blocked("opening a chapter chest");
    Get<ITouchBlockerService>()->BlockTouch(blocked);
    co_await CoroutineTools::WaitForAnimationToEnd(chestAnimator, key);
    Get<ITouchBlockerService>()->UnblockTouch(blocked);
    // The claim names no chest: the service takes the selected hero's current one, and does
    // nothing if that is not reached. The task is not awaited, as the refresh arrives through the
    // track's subscription.
    Get<IChapterChestService>()->ClaimCurrentChestReward();
}

void ChapterChestTrackGraphics::OnCreate() {
    // The callback captures this, so it must be removed in OnDestroy under the same owner.
    Get<IChapterChestService>()->SubscribeToOnChestOpened(
        Owner(this), [this](bool shouldUpdateTrack) { UpdateChestTrack(shouldUpdateTrack); });
    Start(SetUp());
}

void ChapterChestTrackGraphics::OnDestroy() {
    // The lookup is tested, so the view can also be destroyed when there is no service to
    // unsubscribe from.
    if (const auto chests = GameServices::GetService<IChapterChestService>())
        chests->UnsubscribeToOnChestOpened(Owner(this));
}

Routine ChapterChestTrackGraphics::SetUp() {
    co_await SetHighScoreTexts();
    co_await SetUpChestGraphics();
}

// A record at the first battle of a world reads as the last battle of the world before.
Task<> ChapterChestTrackGraphics::SetHighScoreTexts() {
    const auto progression = Get<IProgressionManager>();
    const RunHighscore record = co_await progression->GetCharacterRunHighscore(progression->GetSelectedCharacter());
    int world = record.ReachedWorld;
    int battle = record.ReachedBattle;
    if (record.ReachedWorld >= 2 && record.ReachedBattle <= 0) {
        world = record.ReachedWorld - 1;
        // Worlds count from 1 in the record but from 0 in this call, hence the 2. A record of
        // world 3, battle 0 shows world 2 with the stage count of index 1. World 1, battle 0 has
        // no world before it and is shown as it stands.
        battle = co_await progression->GetWorldCombatStagesCount(record.ReachedWorld - 2, CombatModeType::Standard);
    }
    currentHighScoreWorldText->SetText(QString::number(world));
    currentHighScoreBattleText->SetText(Format(highScoreTextTemplate, battle));
}

Task<> ChapterChestTrackGraphics::SetUpChestGraphics() {
    SetUpChestGraphics(co_await Get<IChapterChestService>()->GetDisplayChests());
}

void ChapterChestTrackGraphics::SetUpChestGraphics(const std::vector<ChestDataWithState>& chests) {
    // The views are filled by position, so any other count is refused before one of them is
    // touched. With three chests chapterFuture keeps what it showed before.
    if (chests.size() != 3 && chests.size() != 4)
        throw Error(Format("Parameter chests is not from expected count. Current {0}", chests.size()));
    chapterLeft->Setup(chests[0]);
    chapterMiddle->Setup(chests[1]);
    chapterRight->Setup(chests[2]);
    if (chests.size() == 4) chapterFuture->Setup(chests[3]);
}

void ChapterChestTrackGraphics::UpdateChestTrack(bool shouldUpdateTrack) {
    // The handle is kept so that IsUpdating can tell whether this run is still going.
    updating_ = StartCoroutine(CoroutineFlag::WorldSelector, PlayUpdateChestTrackAnimation(shouldUpdateTrack), this);
}

Routine ChapterChestTrackGraphics::PlayUpdateChestTrackAnimation(bool shouldUpdateTrack) {
    co_await NextFrame();
    // Fetched before the slide but shown only after it, so the views keep their old chests while
    // the track moves.
    const std::vector<ChestDataWithState> chests = co_await Get<IChapterChestService>()->GetDisplayChests();
    if (shouldUpdateTrack) {
        trackAnimator->Play(chestUpdateAnimationKey);
        co_await CoroutineTools::WaitForAnimationToEnd(trackAnimator, chestUpdateAnimationKey);
        // The track returns to its first animation and the views take the new window with no await
        // in between. If the window went from chests 1 to 4 to chests 2 to 5, the left view now
        // holds chest 2.
        trackAnimator->Play(chestFirstAnimationKey);
    }
    // Also needed when the window has not moved, for example at the end of a track, because the
    // claimed chest's state has changed.
    SetUpChestGraphics(chests);
}

REGISTER_QML_TYPES(ChapterChestGraphics, ChapterChestTrackGraphics);

}  // namespace vellmoor
