/*
 * Opens a testers' popup whose two buttons each credit the wallet and animate the gain. The popup
 * and its tool are declared during static initialisation, and the buttons are wired after the
 * popup opens. Each click runs its own task, which credits first and animates second.
 */
#include "qa/commands/currency_to_hud_test_popup_graphics.h"

#include <QScopeGuard>

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "economy/i_currency_tracker.h"
#include "qa/tools_panel/qa_tools.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/stackable_screen_config.h"

namespace vellmoor {
namespace {

// The right side of && runs only if the left succeeded, so the tool is declared only once its
// screen is.
[[maybe_unused]] const bool kDeclared =
    DeclaredScreens::Declare(CurrencyToHudTestPopupGraphics::kPopupName, CurrencyToHudTestPopupGraphics::kPopupName,
                             true) &&
    QaTools::DeclareTool(
        {.name = "qa.currency_popup.tool", .open = [] { CurrencyToHudTestPopupGraphics::Open(); }, .available = {}});

}  // namespace

void CurrencySetup::SetupButton() {
    earnButton->OnClick.Subscribe(this, [this] { GiveCreditSpawnAndAnimate(); });
}

Task<> CurrencySetup::GiveCreditSpawnAndAnimate() {
    const ICurrencyTracker::Gain gain(AnalyticsSourceType::QATools);
    const auto tracker = Get<ICurrencyTracker>();
    try {
        if (credit == "SoftCurrency") {
            tracker->AddSoftCurrency(quantity, gain);
        } else if (credit == "HardCurrency") {
            tracker->AddHardCurrency(quantity, gain);
        }
    } catch (const Error& error) {
        LogError(QString("The test popup's %1 were not earned: %2").arg(credit, error.what()));
        // Leaving here keeps the display from counting up a gain that was refused.
        co_return;
    }
    // The holder may be destroyed while tokens are in flight, so the callback holds a guarded
    // pointer and drops later shares.
    co_await spawner->AnimateTokensToHolder(holder, quantity, [target = QPointer(holder)](int share) {
        if (target) target->IncrementCurrentAmount(share);
    });
}

Task<> CurrencyToHudTestPopupGraphics::Open() {
    if (isOpening_ || Get<IScreenFlowController>()->IsPopupOpen(kPopupName)) co_return;
    isOpening_ = true;
    // Clears the flag even if Push throws; otherwise the popup could not be opened again.
    const auto opened = qScopeGuard([] { isOpening_ = false; });
    co_await Push<CurrencyToHudTestPopupGraphics>(kPopupName);
}

void CurrencyToHudTestPopupGraphics::CloseablePopupAfterOpeningSetup() {
    scSetup->SetupButton();
    hcSetup->SetupButton();
}

REGISTER_QML_TYPES(CurrencySetup, CurrencyToHudTestPopupGraphics);

}  // namespace vellmoor
