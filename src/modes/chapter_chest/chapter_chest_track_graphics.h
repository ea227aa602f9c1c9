#pragma once

#include "economy/rewards/generic_reward_spawner.h"
#include "modes/chapter_chest_data.h"
#include "platform/animation/animator.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

class IChapterChestService;

// One chest of the campaign screen's chest track: a tap opens it when it is ready, or shows what it holds while it
// is locked.
class ChapterChestGraphics : public View {
    Q_OBJECT

public:
    static constexpr auto closedChestAnimationKey = "chapterchest_closed";
    static constexpr auto readyToOpenChestAnimationKey = "chapterchest_readytoopen";
    static constexpr auto openedChestAnimationKey = "chapterchest_opened";
    static constexpr auto openChestAnimationKey = "chapterchest_opens";
    static constexpr auto highScoreTextTemplate = "-{0}";

    VIEW_REF(Label, unlockByWorldText)
    VIEW_REF(Label, unlockByBattleText)
    VIEW_REF(Animator, chestAnimator)
    VIEW_REF(Button, interactionButton)
    VIEW_REF(GenericRewardsChestTooltipGraphics, tooltip)

    // Shows that chest; runs on by itself.
    void Setup(ChestDataWithState chest);
    ChestState CurrentState() const { return currentState_; }
    const ChapterChestData& ChestData() const { return chestData_; }

private:
    void OnCreate() override;
    void SetAnimatedChestState(ChestState state);
    void SetChestAnimation(const QString& key);
    Routine SetupTooltipAndTexts();
    void ChestInteraction();
    Routine ShowContents();
    Routine CallbackAfterAnimationEnds(QString key);

    ChestState currentState_ = ChestState::Locked;
    ChapterChestData chestData_;
};

// The selected hero's record and a window of the hero's chapter chests. After a claim the track slides on by one chest
// when the window moves.
class ChapterChestTrackGraphics : public View {
    Q_OBJECT

public:
    static constexpr auto chestFirstAnimationKey = "ChestFirst";
    static constexpr auto chestUpdateAnimationKey = "ChestUpdate";
    static constexpr auto highScoreTextTemplate = "-{0}";

    VIEW_REF(Label, currentHighScoreWorldText)
    VIEW_REF(Label, currentHighScoreBattleText)
    VIEW_REF(Animator, trackAnimator)
    VIEW_REF(ChapterChestGraphics, chapterLeft)
    VIEW_REF(ChapterChestGraphics, chapterMiddle)
    VIEW_REF(ChapterChestGraphics, chapterRight)
    VIEW_REF(ChapterChestGraphics, chapterFuture)

    // Whether the slide of the last claim is still to end.
    bool IsUpdating() const { return updating_.IsRunning(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateChestTrack(bool shouldUpdateTrack);
    Routine SetUp();
    Task<> SetHighScoreTexts();
    Task<> SetUpChestGraphics();
    void SetUpChestGraphics(const std::vector<ChestDataWithState>& chests);
    Routine PlayUpdateChestTrackAnimation(bool shouldUpdateTrack);

    RoutineHandle updating_;
};

}  // namespace vellmoor
