/*
 * Declares the hero screen's view, whose handlers and coroutines share the four fields at its end.
 */
#pragma once

#include "heroes/selection/hero_content_displayers.h"
#include "heroes/selection/hero_selector.h"

namespace vellmoor {

// The screen on which the player chooses a hero. Its scene is "HeroSelectScene".
class HeroSelectMainGraphics : public View {
    Q_OBJECT

public:
    static Task<> Open();
    // Unlocked and playable.
    static Task<bool> CanSelect(Character hero);

    VIEW_REF(Button, confirmSelectedHeroButton)
    VIEW_REF(Button, backButton)
    VIEW_REF(HeroSelector, heroSelector)
    VIEW_LIST(HeroContentDisplayer, allHeroDisplayers)
    VIEW_VALUE(float, checkUnlockDelay, 1.0F)

private:
    void OnCreate() override;
    void OnStart() override;

    Routine CharacterSetup();
    Routine ShowUnlocksAndCheckContent();
    Routine OnHeroSelected(Character hero);
    Routine TryConfirmSelection();
    void GoToWorldSelection();
    void ShowInPanels(Character hero, bool canSelect);

    // Follows each choice, even of a locked hero; only a confirmation stores it.
    Character selectedCharacter_ = Character::None;
    // Stays as it was when the screen was made, so a confirmation can tell a change.
    Character initialCharacter_ = Character::None;
    Lifetime backKeyLock_{"BackKeyLockLock"};
    // Holds either the reaction to a choice or a confirmation; GoToWorldSelection does nothing
    // while it runs.
    RoutineHandle choosing_;
};

}  // namespace vellmoor
