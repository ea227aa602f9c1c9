#pragma once

#include "platform/scene/view.h"
#include "run/i_progression_manager.h"

Q_MOC_INCLUDE("cards/views/deck_graphics.h")
Q_MOC_INCLUDE("combat/presentation/screen_views.h")
Q_MOC_INCLUDE("run/map/adventure_path_graphics.h")

namespace vellmoor {

class AdventurePathGraphics;
class Animator;
class BlackoutGraphics;
class Button;
class DeckGraphics;

// The choice of the path between two stages, and the way down the chosen one.
class AdventureNavigationGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(AdventurePathGraphics, leftPath)
    VIEW_REF(AdventurePathGraphics, forwardPath)
    VIEW_REF(AdventurePathGraphics, rightPath)
    // Everything that the map shows lies in it.
    VIEW_REF(QQuickItem, overlay)
    VIEW_REF(DeckGraphics, deckGraphics)
    VIEW_REF(Button, pauseButton)
    VIEW_REF(Animator, navigationAnimator)
    VIEW_REF(QQuickItem, progressionStatus)
    // Where the progress bar stands beside two signs, and beside one.
    VIEW_REF(QQuickItem, centerProgressionPosition)
    VIEW_REF(QQuickItem, leftProgressionPosition)
    VIEW_VALUE(float, progressionTweenDuration, 0.3F)
    VIEW_REF(BlackoutGraphics, blackout)

    Task<> DecideNextEncounter(std::vector<EncounterOption> encounterOptions);
    void HideNavigation();

private:
    void OnCreate() override;
    Routine ShowOnlyPath();
    void ShowPath(AdventurePathGraphics* sign, int optionIndex);
    void PathSelected(AdventurePathGraphics* sign, int optionIndex);
    Routine LeaveThrough(AdventurePathGraphics* sign, EncounterOption option);
    Routine GotoEvent(AdventurePathGraphics* sign, EncounterOption option);
    Routine GotoCombat(AdventurePathGraphics* sign, EncounterOption option);

    // Always two; the second is empty when there is one path.
    std::vector<EncounterOption> options_;
};

}  // namespace vellmoor
