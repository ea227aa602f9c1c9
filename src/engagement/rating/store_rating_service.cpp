#include "engagement/rating/store_rating_service.h"

#include <QUrlQuery>

#include "analytics/i_session_time_tracker_service.h"
#include "content/localization/i_localization.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/verbose_log.h"
#include "core/time/epoch.h"
#include "engagement/mail/support_email_generator.h"
#include "engagement/rating/rating_popup_graphics.h"
#include "engagement/rating/store_rating_dao.h"
#include "engagement/rating/store_rating_remote_config.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "storage/system_dao.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

constexpr auto kTag = "StoreRating";

void Verbose(const QString& message) {
    VerboseLog::TryLog(VerboseLoggingGroup::StoreRating, kTag, message);
}

}  // namespace

Task<Ref<StoreRatingService>> StoreRatingService::Create() {
    const auto service = std::make_shared<StoreRatingService>();
    co_await service->Setup();
    co_return service;
}

Task<> StoreRatingService::Setup() {
    nativeReview_ = std::make_shared<HVNativeReview::NativeReviewObject>();
    supportEmailGenerator_ = std::make_shared<SupportEmailGenerator>();
    co_await StoreRatingDao::TryCreateTableWithDefaultData();
}

Task<bool> StoreRatingService::RequestNativeReview() {
    LogInfo(kTag, "<color=cyan>Requesting Native Review</color>");
    return nativeReview_->RequestReview();
}

QUrl StoreRatingService::StorePageUrl() {
    const QString host = Settings::Text(StorePageHostSetting).trimmed();
    if (host.isEmpty()) return {};
    // A bare host, with a port if it has one; a whole address gives its host and port.
    const QUrl given(host.contains("://") ? host : "https://" + host);
    QUrl page("https://host/store/apps/details?id=" + Application::Identifier());
    page.setHost(given.host());
    page.setPort(given.port());
    return page;
}

void StoreRatingService::OpenStorePageForReview() {
    const QUrl page = StorePageUrl();
    if (page.isEmpty() || page.host().isEmpty()) {
        LogWarning(kTag, "No store page is set, so none opens");
        return;
    }
    Device::OpenUrl(page);
}

Task<> StoreRatingService::OpenSupportEmailTemplate(QString origin) {
    const QString link = co_await supportEmailGenerator_->GetEmailUrl(origin);
    const QUrl mail = QUrl::fromEncoded(link.toUtf8(), QUrl::StrictMode);
    if (Device::OpenUrl(mail)) co_return;
    // Without a mail program the player can still write: the address is shown, and the mail waits on the clipboard.
    const QUrlQuery fields(mail);
    const QString address = SupportEmailGenerator::SupportEmailAddress();
    Device::SetClipboardText("To: " + address + "\nSubject: " + fields.queryItemValue("subject", QUrl::FullyDecoded) +
                             "\n\n" + fields.queryItemValue("body", QUrl::FullyDecoded));
    co_await GenericInfoPopupGraphics::Open(Localize("email_us_no_mail_program", address));
}

void StoreRatingService::SetHasChosenGoodRating() {
    StoreGoodRating();
}

// The player sees nothing of a failed write; the prompt may then come back in a later session.
Task<> StoreRatingService::StoreGoodRating() {
    Verbose("Set HasChosenGoodRating to true");
    co_await StoreRatingDao::UpdateSetHasChosenGoodRating(true);
}

Task<> StoreRatingService::TryStartRatingProcess(StartRatingData data) {
    if (!co_await CanOpenRatingPopup(data)) co_return;
    hasStartedRatingProcessThisSession_ = true;
    co_await RatingPopupGraphics::Open();
}

Task<bool> StoreRatingService::CanOpenRatingPopup(StartRatingData data) {
    if (hasStartedRatingProcessThisSession_) {
        Verbose("Can't Open. Has already opened this session");
        co_return false;
    }
    if (!data.HasUnlockedANewWorld) {
        Verbose("Can't Open. Has not unlocked a new world");
        co_return false;
    }
    const StoreRatingRemoteConfig& config = RemoteConfigGetter::GetOrDefault<StoreRatingRemoteConfig>();
    if (!config.Active) {
        Verbose("Can't Open. Not active in Remote Config");
        co_return false;
    }
    const qint64 playedSeconds = Get<ISessionTimeTrackerService>()->GetAllSessionsEpochTime();
    const qint64 requiredSeconds = Epoch::ParseDayHourMinute(config.MinimumSessionTime);
    if (playedSeconds < requiredSeconds) {
        Verbose(QString("Can't Open. Not enough Session Time. Time in seconds: %1 | Required: %2")
                    .arg(playedSeconds)
                    .arg(requiredSeconds));
        co_return false;
    }
    if ((co_await StoreRatingDao::GetData()).HasChosenGoodRating) {
        Verbose("Can't Open. Has already chosen good rating");
        co_return false;
    }
    const int sessions = (co_await SystemDao::GetSystemData()).Sessions;
    if (sessions < config.NumberOfSessionsRequired) {
        Verbose(QString("Can't Open. Not enough sessions. Sessions: %1 | Required: %2")
                    .arg(sessions)
                    .arg(config.NumberOfSessionsRequired));
        co_return false;
    }
    // Another check, or a retry, may have opened the prompt while this one read the save.
    if (hasStartedRatingProcessThisSession_) co_return false;
    const auto flow = Get<IScreenFlowController>();
    if (flow->GetPopupCount() < 1) co_return true;
    // The prompt waits for the popups in front of it to go. A new subscription replaces the last one.
    retrySubscription_.emplace("StoreRatingService::RetryOpeningPopup");
    flow->OnPopupPop.Subscribe(*retrySubscription_, [this] { RetryOpeningPopup(); });
    co_return false;
}

// Each pop starts one of these. Only the first to find the way clear opens the prompt; any other still waiting
// then finds it started and lets go.
Task<> StoreRatingService::RetryOpeningPopup() {
    co_await RealSeconds(RetryDelaySeconds);
    if (hasStartedRatingProcessThisSession_) {
        retrySubscription_.reset();
        co_return;
    }
    if (Get<IScreenFlowController>()->GetPopupCount() > 0) co_return;
    retrySubscription_.reset();
    hasStartedRatingProcessThisSession_ = true;
    RatingPopupGraphics::Open();
}

}  // namespace vellmoor
