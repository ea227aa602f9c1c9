#pragma once

#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "ui/kit/bar.h"

namespace vellmoor {

// The hero's face on the road to the boss. In QML: RunProgress.
class ProgressionStatusGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Bar, progressionSlider)
    VIEW_REF(Label, balloonText)
    VIEW_REF(Animator, animator)
    VIEW_REF(Picture, victoriousImage)
    VIEW_REF(Picture, defeatedImage)
    // Otherwise it shows the run's position each time it appears.
    VIEW_VALUE(bool, dontAutoUpdate, false)

    Task<> UpdateEncounter();
    void SetSliderPosition(int currentEncounter) { progressionSlider->SetValue(static_cast<float>(currentEncounter)); }
    void PlayCorrectIdle(int currentEncounter, int totalEncountersCount);

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace vellmoor
