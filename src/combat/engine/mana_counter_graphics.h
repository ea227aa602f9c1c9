#pragma once

#include "platform/animation/animator.h"
#include "platform/text/label.h"

namespace vellmoor {

// The witch's mana. It shows once a hero has given it something to show, and is registered under its own class.
class ManaCounterGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)
    VIEW_REF(Label, currentManaText)
    VIEW_REF(Label, maxMana)

    void UpdateUIGraphics(int current, int maximum);
    Routine PlayAppropriateGainingManaAnimation(int manaBefore);
    Routine PlayAppropriateLosingManaAnimation(int manaAfter);
    void PlayAppropriateIdle(int mana);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace vellmoor
