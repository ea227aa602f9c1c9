/*
 * Fills the unlock popup with the active level and hands a tap on its view button to
 * PiggyBankPopups, which closes this popup and then opens the view popup. The open flag and the
 * follow-up task live there, because both must outlast this scene.
 */
#include "offers/piggybank/ui/piggy_bank_unlock_popup_graphics.h"

#include "core/game_services.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/piggy_bank_analytics.h"
#include "offers/piggybank/ui/piggy_bank_popups.h"

namespace vellmoor {

Task<> PiggyBankUnlockPopupGraphics::Open() {
    return Push<PiggyBankUnlockPopupGraphics>(Screens::PiggyBankUnlockPopup);
}

Task<> PiggyBankUnlockPopupGraphics::OpenAndWaitUntilClosed() {
    const auto popups = PiggyBankPopups::Instance();
    // Open() never collects this task, so one left by such an opening would otherwise be awaited
    // here.
    popups->viewFromUnlockPopup_.reset();
    co_await PushAndWait<PiggyBankUnlockPopupGraphics>(Screens::PiggyBankUnlockPopup);
    if (const auto viewPopup = std::exchange(popups->viewFromUnlockPopup_, std::nullopt)) co_await *viewPopup;
}

// Every opening announces the level that is active at that moment.
Routine PiggyBankUnlockPopupGraphics::BeforeOpeningAnimation() {
    // Raised before the first wait; OpenViewPopupFromUnlockPopup holds the view popup back until
    // it falls.
    PiggyBankPopups::Instance()->isUnlockPopupOpen_ = true;
    const PiggyBankLevelEntry level = co_await Get<IPiggyBankService>()->GetCurrentlyActivePiggyBank();
    unlockedPigIcon->SetSource(level.PreviewIcon);
    title->SetKey(level.UnlockTitleLocale);
    description->SetKey(level.UnlockDescriptionLocale);
    PiggyBankAnalytics::SendPiggyBankUnlockedEvent(level.PiggyBankLevelName);
}

void PiggyBankUnlockPopupGraphics::CloseablePopupAfterOpeningSetup() {
    viewButton->OnClick.Subscribe(this, [this] {
        // A tap during closing would overwrite the stored task and ask for the view popup twice.
        if (IsClosing()) return;
        const auto popups = PiggyBankPopups::Instance();
        popups->viewFromUnlockPopup_ = popups->OpenViewPopupFromUnlockPopup(RefTo(this));
    });
}

void PiggyBankUnlockPopupGraphics::AfterClosure() {
    PiggyBankPopups::Instance()->isUnlockPopupOpen_ = false;
}

// Removed from outside, it gets no AfterClosure.
void PiggyBankUnlockPopupGraphics::OnDestroy() {
    // Find, not Instance, since the services may already have gone.
    if (const auto popups = PiggyBankPopups::Find(); popups && !IsClosing()) popups->isUnlockPopupOpen_ = false;
}

REGISTER_QML_TYPES(PiggyBankUnlockPopupGraphics);

}  // namespace vellmoor
