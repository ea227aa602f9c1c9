/*
 * Recomputes whether a menu button can be pressed after each change of its locks, and has each
 * blocker ask its game service once, on start, whether to add one.
 */
#include "hub/lower_hud/menu_button.h"

#include "core/game_services.h"
#include "modes/i_chaos_challenge_service.h"
#include "modes/i_progression_track_service.h"

namespace vellmoor {

void MenuButton::OnCreate() {
    SetNotification(false);
    UpdateInteractable();
}

void MenuButton::AddLock(Owner key) {
    locks_.push_back(std::move(key));
    UpdateInteractable();
}

void MenuButton::RemoveLock(const Owner& key) {
    // Drops every entry equal to the key, so one removal undoes repeated adds of it.
    std::erase(locks_, key);
    UpdateInteractable();
}

Routine MenuButtonBlocker::Decide() {
    if (co_await ShouldBlock()) {
        // The blocker itself is the key, and nothing here takes it back.
        menuButton->AddLock(this);
    } else if (!activeImage.isEmpty()) {
        menuButton->button->SetIcon(activeImage);
    }
}

Task<bool> ChaosChallengeBlocker::ShouldBlock() {
    co_return !co_await Get<IChaosChallengeService>()->IsCurrentCharacterChaosChallengeModeUnlocked();
}

Task<bool> ProgressionTrackBlocker::ShouldBlock() {
    co_return !Get<IProgressionTrackService>()->IsSelectedCharacterTrackUnlocked();
}

REGISTER_QML_TYPES(MenuButton, ChaosChallengeBlocker, ProgressionTrackBlocker);

}  // namespace vellmoor
