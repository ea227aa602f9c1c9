#include "app/game_initialization_graphics.h"

#include "analytics/i_analytics.h"
#include "app/game_initialization.h"
#include "core/constants/analytics_constants.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "platform/async/frame_loop.h"
#include "storage/system_dao.h"
#include "ui/settings/popup_privacy_policy_gdpr_graphics.h"

namespace vellmoor {
namespace {

namespace Properties = AnalyticsConstants::UserProperties;

constexpr auto kFailedToInitializeError =
    "Something went wrong with the initialization process. Check logs for more details";

}  // namespace

Task<> GameInitializationGraphics::InitializeGame() {
    // Databases answer one request a frame, and the first screen too reads what start-up has queued before it, so
    // loading takes as long as its frames do.
    FrameLoop::SetUnthrottled(true);
    const auto throttle = qScopeGuard([] { FrameLoop::SetUnthrottled(false); });
    try {
        co_await LoadServices();
        co_await OpenFirstScreen();
    } catch (const std::exception& error) {
        // Not a localized text: the languages may be what failed to load.
        failureText->SetText(kFailedToInitializeError);
        throw Error(QString("%1: %2").arg(kFailedToInitializeError, error.what()));
    }
}

Task<> GameInitializationGraphics::LoadServices() {
    GameInitialization::LoadingProgressAction.Subscribe(progressBarUpdater, &ProgressBarUpdater::UpdateProgress);
    GameInitialization::LoadingTextAction.Subscribe(debugLoadingText, &Label::SetText);
    co_await GameInitialization::Run();

    co_await SystemDao::IncrementSessionCounter();
    co_await SystemDao::UpdateSessionDatesIncrementDaysPlayed();
    const SystemDao system = co_await SystemDao::GetSystemData();
    Get<IAnalytics>()->SetUserProperty(Properties::CumulativeSessions, QString::number(system.Sessions));
    Get<IAnalytics>()->SetUserProperty(Properties::CumulativeDaysPlayed, QString::number(system.CumulativeDaysPlayed));
}

Task<> GameInitializationGraphics::OpenFirstScreen() {
    if (co_await Get<IPrivacyPolicyGDPR>()->GetConsent() != ConsentStatus::NotAnswered) {
        co_await MainMenuGraphics::Open();
        co_return;
    }
    Get<IAnalytics>()->SetUserProperty(Properties::PlayerPlatform, "Linux");
    co_await PopupPrivacyPolicyGDPRGraphics::Open(false, false);
}

REGISTER_QML_TYPES(GameInitializationGraphics);

}  // namespace vellmoor
