/*
 * The service behind ITutorialService: it holds the sequence library and keeps no flags of its
 * own. Create loads the library first and then builds the service around it.
 */
#pragma once

#include "quests/tutorial/i_tutorial_service.h"

namespace vellmoor {

struct TutorialSequence;
struct TutorialSequenceLibrary;

class TutorialService : public ITutorialService {
public:
    static Task<Ref<TutorialService>> Create();
    // Takes the library as it is given; the null check is in Create.
    explicit TutorialService(Ref<TutorialSequenceLibrary> library) : sequenceLibrary_(std::move(library)) {}

    Task<bool> HasSeen(std::vector<TutorialKey> keys) override;
    // Wraps the key in a list of one, so both overloads answer by the same walk.
    Task<bool> HasSeen(TutorialKey key) override { return HasSeen(std::vector{key}); }
    Task<bool> HasTutorialPopup(TutorialKey key) override;
    Task<> SetSeen(TutorialKey key) override;
    Task<> ResetSeen(TutorialKey key) override;
    Task<> OpenTutorial(TutorialKey key, OnClose onClose, bool allowSkip) override;
    Task<> OpenTutorialAndWaitForItToClose(TutorialKey key, OnClose onClose, bool allowSkip) override;
    Task<> OpenTutorialIfNotSeenAndSetSeen(TutorialKey key, OnClose onClose, bool allowSkip,
                                           bool waitUntilClosed) override;
    TutorialKey GetCombatHelpButtonTutorialKey(const BattleOfTheRun& battle) override;
    Task<> TryOpenStartingCombatTutorial(BattleOfTheRun battle, OnClose onClose) override;

private:
    // The shared last step of the opening methods. It needs no member, since the sequence arrives
    // already loaded.
    static Task<> OpenOnceStill(Ref<TutorialSequence> sequence, OnClose onClose, bool allowSkip, bool waitUntilClosed);

    Ref<TutorialSequenceLibrary> sequenceLibrary_;
};

}  // namespace vellmoor
