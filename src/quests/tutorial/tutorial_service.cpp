/*
 * Joins the seen flags in the database, the library of sequences and the popup that shows them. An
 * opening loads the sequence for its key, waits for the screens to settle and then hands over to
 * TutorialGraphics. The flags are not cached here, so each question about them reads the database.
 */
#include "quests/tutorial/tutorial_service.h"

#include "core/async/task_tools.h"
#include "core/game_services.h"
#include "quests/tutorial/tutorial_dao.h"
#include "quests/tutorial/tutorial_graphics.h"
#include "quests/tutorial/tutorial_key_provider.h"
#include "quests/tutorial/tutorial_sequence.h"
#include "storage/i_database_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

Task<bool> IsSeen(TutorialKey key) {
    const auto row =
        co_await GameDatabase()->GetObjectOrDefault<TutorialDao>("TutorialKey", TutorialKeySave::SaveString(key));
    // A missing row and a row reset to false give the same answer.
    co_return row && row->Seen;
}

Task<> PersistSeen(TutorialKey key, bool seen) {
    // Writes only when the answer would change. Resetting a key that has no row therefore adds
    // none, as it already reads as not seen.
    if (co_await IsSeen(key) != seen) GameDatabase()->InsertData(TutorialDao{TutorialKeySave::SaveString(key), seen});
}

}  // namespace

Task<Ref<TutorialService>> TutorialService::Create() {
    const auto library = co_await TutorialSequenceLibrary::LoadAsset();
    // Stopping here keeps a null library out of the service, whose methods use it without
    // checking.
    if (!library) throw Error("The tutorial library is missing");
    co_return std::make_shared<TutorialService>(library);
}

Task<bool> TutorialService::HasSeen(std::vector<TutorialKey> keys) {
    // Stops at the first key not seen. An empty list gives true.
    for (const TutorialKey key : keys) {
        if (!co_await IsSeen(key)) co_return false;
    }
    co_return true;
}

Task<bool> TutorialService::HasTutorialPopup(TutorialKey key) {
    // Goes as far as loading the sequence, rather than stopping at the library's entry.
    co_return co_await sequenceLibrary_->GetTutorial(key) != nullptr;
}

Task<> TutorialService::SetSeen(TutorialKey key) {
    return PersistSeen(key, true);
}

Task<> TutorialService::ResetSeen(TutorialKey key) {
    return PersistSeen(key, false);
}

Task<> TutorialService::OpenTutorial(TutorialKey key, OnClose onClose, bool allowSkip) {
    // The sequence is loaded before the wait, so a transition that starts during the load is
    // waited for too. A null sequence is passed on, and the popup then logs an error and closes
    // itself after a second.
    co_await OpenOnceStill(co_await sequenceLibrary_->GetTutorial(key), onClose, allowSkip, false);
}

Task<> TutorialService::OpenTutorialAndWaitForItToClose(TutorialKey key, OnClose onClose, bool allowSkip) {
    co_await OpenOnceStill(co_await sequenceLibrary_->GetTutorial(key), onClose, allowSkip, true);
}

// A tutorial asked for while the screens change waits for them to settle, looking again every tenth of a second.
Task<> TutorialService::OpenOnceStill(Ref<TutorialSequence> sequence, OnClose onClose, bool allowSkip,
                                      bool waitUntilClosed) {
    const auto flow = Get<IScreenFlowController>();
    co_await ConditionalAwaiter([flow] { return !flow->IsInTransition(); });
    co_await TutorialGraphics::Open(sequence, onClose, allowSkip, waitUntilClosed);
}

Task<> TutorialService::OpenTutorialIfNotSeenAndSetSeen(TutorialKey key, OnClose onClose, bool allowSkip,
                                                        bool waitUntilClosed) {
    if (co_await IsSeen(key)) co_return;
    co_await OpenOnceStill(co_await sequenceLibrary_->GetTutorial(key), onClose, allowSkip, waitUntilClosed);
    // Comes last, so an opening that throws leaves the tutorial unseen and it can be shown again.
    // Without `waitUntilClosed` the flag is set once the popup is pushed, with it only after the
    // popup has closed.
    co_await SetSeen(key);
}

TutorialKey TutorialService::GetCombatHelpButtonTutorialKey(const BattleOfTheRun& battle) {
    return TutorialKeyProvider::GetForCombatHelpButton(battle.Hero, battle.Battle);
}

Task<> TutorialService::TryOpenStartingCombatTutorial(BattleOfTheRun battle, OnClose onClose) {
    const TutorialKey key = TutorialKeyProvider::GetForStartOfCombat(battle.Hero, battle.CampaignWorld, battle.Battle);
    // `None` has to be turned away here, because looking up its flag would throw. The tutorial
    // opens without a close button, so the player has to go through its pages.
    return key == TutorialKey::None ? Task<>() : OpenTutorialIfNotSeenAndSetSeen(key, onClose, false, false);
}

}  // namespace vellmoor
