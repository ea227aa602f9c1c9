#pragma once

#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "quests/feature_unlock_audio_player.h"
#include "ui/kit/bar.h"

namespace vellmoor {

struct ProgressionConfig;

// A world's island with its name and the hero's record there, or its lock. In QML it is `WorldIsland`.
class WorldPreviewGraphics : public View {
    Q_OBJECT

public:
    // The stage value of a world that the hero has not reached.
    static constexpr int kLocked = -1;

    VIEW_REF(Picture, image)
    VIEW_REF(Label, numberLabel)
    VIEW_REF(Label, worldTitle)
    VIEW_REF(QQuickItem, progressData)
    VIEW_REF(Bar, progressBar)
    VIEW_REF(Label, highscoreLabel)
    VIEW_REF(Label, completedLabel)
    VIEW_REF(QQuickItem, lockedOverlay)
    VIEW_LIST(QQuickItem, hideWhileLocked)
    VIEW_REF(Animator, worldAnimator)
    VIEW_REF(Animator, lockAnimator)
    VIEW_REF(FeatureUnlockAudioPlayer, featureUnlockAudioPlayer)

    // `highestStageReached` counts from 1.
    void Setup(const ProgressionConfig& campaign, int worldIndex, int highestStageReached);
    bool IsUnlocked() const { return isUnlocked_; }
    Routine StartRun();
    Routine Unlock();

private:
    // The unlock sound has begun before the lock opens.
    static constexpr int kFramesBeforeUnlock = 15;

    void OnDestroy() override;
    void SetupWorldLocking(bool isWorldLocked);
    void SetupWorldCompletion(bool isWorldCompleted);

    int battlesAmount_ = 0;
    int highestBattleReachedIndex_ = 0;
    bool isUnlocked_ = false;
};

// One of the carousel's three places.
class WorldSlotGraphics : public View {
    Q_OBJECT

public:
    void SetWorld(const ProgressionConfig& campaign, int worldIndex, int highestStageReached);

    Ref<WorldPreviewGraphics> World;

private:
    void OnDestroy() override { World.reset(); }
};

}  // namespace vellmoor
