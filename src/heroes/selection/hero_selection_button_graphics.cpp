/*
 * Shows the selected hero's portrait and the unlock alert on a button that opens the hero screen.
 */
#include "heroes/selection/hero_selection_button_graphics.h"

#include "core/game_services.h"
#include "heroes/i_hero_content_service.h"
#include "heroes/selection/hero_select_main_graphics.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

void HeroSelectionButtonGraphics::OnCreate() {
    heroSelectionButton->OnClick.Subscribe(this, HeroSelectMainGraphics::Open);
}

Task<> HeroSelectionButtonGraphics::UpdateVisuals() {
    const Character hero = Get<IProgressionManager>()->GetSelectedCharacter();
    // The portrait is set at once, while the alert waits for the returned task. The hero must have
    // content, since the result is used unchecked.
    selectedHeroPortrait->SetSource(Get<IHeroContentService>()->GetCharacterContent(hero)->DefaultAvatar);
    return ForceSetupAlert();
}

Task<> HeroSelectionButtonGraphics::ForceSetupAlert() {
    heroSelectionAlert->setVisible(co_await Get<IProgressionManager>()->HasCharacterVisualToUnlock(Character::Witch));
}

REGISTER_QML_TYPES(HeroSelectionButtonGraphics);

}  // namespace vellmoor
