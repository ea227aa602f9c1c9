#pragma once

#include "platform/animation/animator.h"

// The views that span the battle screen.
namespace vellmoor {

// An effect over the whole screen (ScreenEffect), with the states "one_shot", "play_start" and "stop".
class FullScreenEffect : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)

    Task<> PlayOneShot() { return animator->PlayAndWait("one_shot"); }
    Task<> PlayStart() { return animator->PlayAndWait("play_start"); }
    Task<> PlayStop() { return animator->PlayAndWait("stop"); }
};

// An area of the battle screen that is hidden between battles. Put the area's items inside it.
class GameAreaToggleable : public View {
    Q_OBJECT

public:
    // A hidden area takes no input, but its views stay active.
    void SetVisibility(bool visible);
};

// Flashes the edges of the screen (ScreenGradient).
class GradientGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)

    void PlayDamage() { animator->Play("gradient_dammage"); }
    void PlayTaunt() { animator->Play("gradient_taunt"); }
};

// An iris between the run's map and what comes next (Blackout). It starts closed, unless its QML says `closed: false`.
class BlackoutGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, rect)
    VIEW_REF(Animator, animator)

    // Closes on a world position.
    Routine Close(float x, float y);
    // Also releases the default touch key.
    Routine Open();
};

}  // namespace vellmoor
