#pragma once

#include "platform/async/task.h"
#include "quests/tutorial/tutorial_key.h"

namespace vellmoor {

// Remembers which tutorials the player has seen, and opens them.
class ITutorialService : public Service {
public:
    using OnClose = std::function<void()>;

    // True when every one of the keys has been seen.
    virtual Task<bool> HasSeen(std::vector<TutorialKey> keys) = 0;
    Task<bool> HasSeen(TutorialKey key) { return HasSeen(std::vector{key}); }
    virtual Task<bool> HasTutorialPopup(TutorialKey key) = 0;
    virtual Task<> SetSeen(TutorialKey key) = 0;
    virtual Task<> ResetSeen(TutorialKey key) = 0;

    // Completes once the popup has been pushed. `allowSkip` gives it a close button.
    virtual Task<> OpenTutorial(TutorialKey key, OnClose onClose = {}, bool allowSkip = false) = 0;
    virtual Task<> OpenTutorialAndWaitForItToClose(TutorialKey key, OnClose onClose = {}, bool allowSkip = false) = 0;
    // `onClose` does not run for a tutorial that was seen before.
    virtual Task<> OpenTutorialIfNotSeenAndSetSeen(TutorialKey key, OnClose onClose = {}, bool allowSkip = false,
                                                   bool waitUntilClosed = false) = 0;

    // `None` when the current battle has no help.
    virtual TutorialKey GetCombatHelpButtonTutorialKey() = 0;
    virtual Task<> TryOpenStartingCombatTutorial(OnClose onClose = {}) = 0;
};

}  // namespace vellmoor
