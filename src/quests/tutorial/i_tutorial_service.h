#pragma once

#include "core/constants/character.h"
#include "platform/async/task.h"
#include "quests/tutorial/tutorial_key.h"

namespace vellmoor {

// Where a battle of a run stands, which the battles' tutorials go by.
struct BattleOfTheRun {
    Character Hero = Character::Swordsman;
    // The campaign's world, counted from 1.
    int CampaignWorld = 0;
    // Counted from 0.
    int Battle = 0;
};

// Remembers which tutorials the player has seen, and opens them.
class ITutorialService : public Service {
public:
    using OnClose = std::function<void()>;

    // True when every one of the keys has been seen.
    virtual Task<bool> HasSeen(std::vector<TutorialKey> keys) = 0;
    virtual Task<bool> HasSeen(TutorialKey key) = 0;
    virtual Task<bool> HasTutorialPopup(TutorialKey key) = 0;
    virtual Task<> SetSeen(TutorialKey key) = 0;
    virtual Task<> ResetSeen(TutorialKey key) = 0;

    // Completes once the popup has been pushed. `allowSkip` gives it a close button.
    virtual Task<> OpenTutorial(TutorialKey key, OnClose onClose = {}, bool allowSkip = false) = 0;
    virtual Task<> OpenTutorialAndWaitForItToClose(TutorialKey key, OnClose onClose = {}, bool allowSkip = false) = 0;
    // `onClose` does not run for a tutorial that was seen before.
    virtual Task<> OpenTutorialIfNotSeenAndSetSeen(TutorialKey key, OnClose onClose = {}, bool allowSkip = false,
                                                   bool waitUntilClosed = false) = 0;

    // `None` when the battle has no help.
    virtual TutorialKey GetCombatHelpButtonTutorialKey(const BattleOfTheRun& battle) = 0;
    virtual Task<> TryOpenStartingCombatTutorial(BattleOfTheRun battle, OnClose onClose = {}) = 0;
};

}  // namespace vellmoor
