/*
 * Two sinks carry the reports to the outside services. The cloud sink queues events, user
 * properties and user ids in held_ until sign-in has set initialized_, then runs them in order;
 * the attribution sink queues nothing and passes its calls to sdk_ at once. They are tied by the
 * user id: Announce raises OnUserIdChanged, which the attribution sink subscribes to, and
 * StartWhenUserIsKnown polls GetUserId before it starts the SDK.
 */
#include "analytics/analytics_sinks.h"

#include "content/remote_config/cloud_services_initializer.h"
#include "core/build_config.h"
#include "core/logging/i_logger.h"
#include "platform/async/time.h"
#include "platform/services/cloud_sdk.h"
#include "platform/services/outside_services.h"
#include "platform/services/sign_in.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

constexpr PackageLogTags kTag = PackageLogTags::Analytics;
constexpr std::size_t kMaxHeldCalls = 1000;
constexpr double kInitializationPollSeconds = 0.5;
constexpr double kUserIdPatienceSeconds = 30;

// Text stays a JSON string and a number a JSON number, unlike ValueText, which makes text of both.
QJsonValue ValueOf(const AnalyticsParameter& parameter) {
    return std::visit([](const auto& value) { return QJsonValue(value); }, parameter.parameterValue);
}

}  // namespace

CloudAnalytics::CloudAnalytics() {
    Log::OnBreadcrumb.Subscribe(this, CrashReports::Log);
    // Only Error messages count: each is added to the crash log and also recorded as a non-fatal
    // report.
    Log::OnMessage().Subscribe(this, [](LogLevel level, const QString& message) {
        if (level != LogLevel::Error) return;
        CrashReports::Log(message);
        CrashReports::RecordNonFatal(message);
    });
}

QString CloudAnalytics::GetUserId() const {
    const auto user = initialized_ ? CloudSignIn::CurrentUser() : std::nullopt;
    return user ? user->id : "";
}

Task<> CloudAnalytics::SignIn() {
    CloudAnalyticsSdk::SetCollectionEnabled(true);
    try {
        std::optional<CloudSignIn::User> user = CloudSignIn::CurrentUser();
        if (!user) user = co_await CloudSignIn::SignInAnonymously();
        LogInfo("User signed in successfully: " + user->displayName + " (" + user->id + ')');
        // initialized_ is still false here, so a subscriber must take the id from the event;
        // GetUserId() would still return an empty text.
        Announce(user->id);
    } catch (const OutsideServiceError& error) {
        // A cancelled sign-in leaves initialized_ false, so the held calls go on waiting.
        if (IsCancellation(std::current_exception())) {
            LogError("The anonymous sign-in was cancelled");
            co_return;
        }
        const QString text = error.what();
        LogError("The anonymous sign-in met an error: " + text);
        // Only an error whose text contains "network error" goes on to mark the sink as
        // initialised, though nobody is signed in; after others the calls stay held.
        if (!text.contains("network error")) co_return;
    }
    initialized_ = true;
}

void CloudAnalytics::Announce(const QString& userId) {
    CrashReports::SetUserId(userId);
    CloudAnalyticsSdk::SetUserId(userId);
    OnUserIdChanged(userId);
}

// A sink that never becomes initialised in this run keeps no more than kMaxHeldCalls waiting; later ones are dropped.
void CloudAnalytics::WhenInitialized(std::function<void()> call) {
    if (held_.size() >= kMaxHeldCalls) return;
    held_.push_back(std::move(call));
    // Only the call that makes the queue non-empty starts a delivery; its loop picks up the later
    // ones. With three calls made before sign-in, the first starts it and it runs all three.
    if (held_.size() == 1) DeliverWhenInitialized();
}

// One delivery runs while calls are held. Once the sink is initialised it runs each call in the frame it is made.
Task<> CloudAnalytics::DeliverWhenInitialized() {
    co_await WaitForModuleToInitialize();
    while (!held_.empty()) {
        // Taken out of the queue before it runs, so a call that queues another cannot disturb the
        // one being run.
        const std::function<void()> call = std::move(held_.front());
        held_.pop_front();
        Guarded(call);
    }
}

// Looks again every half second, whatever the sign-in does meanwhile.
Task<> CloudAnalytics::WaitForModuleToInitialize() {
    while (!initialized_) co_await RealSeconds(kInitializationPollSeconds);
    co_await CloudServicesInitializer::CheckCloudDependencies();
}

// The one list of the sink's parameters is emptied and filled by each event as it goes out.
void CloudAnalytics::SendEvent(const QString& eventType, const AnalyticsParameters& parameters) {
    // The name and parameters are captured as copies, because the caller's may be gone when the
    // call runs.
    WhenInitialized([this, eventType, parameters] {
        while (!eventParameters_.isEmpty()) eventParameters_.removeLast();
        for (const AnalyticsParameter& parameter : parameters) {
            // Each parameter becomes a pair such as ["level", 3]. The list keeps their order and
            // duplicate keys.
            eventParameters_.append(QJsonArray{parameter.parameterKey, ValueOf(parameter)});
        }
        try {
            CloudAnalyticsSdk::LogEvent(eventType, eventParameters_);
        } catch (const OutsideServiceError& error) {
            LogError(kTag, error.what());
        }
    });
}

void CloudAnalytics::SetUserProperty(const QString& propertyName, const QString& propertyValue) {
    WhenInitialized([propertyName, propertyValue] {
        LogInfo(kTag, "Setting user property " + propertyName + " to " + propertyValue);
        CloudAnalyticsSdk::SetUserProperty(propertyName, propertyValue);
    });
}

void CloudAnalytics::SetUserId(const QString& userId) {
    WhenInitialized([this, userId] { Announce(userId); });
}

AttributionAnalytics::AttributionAnalytics(Ref<CloudAnalytics> cloudAnalytics)
    : cloudAnalytics_(std::move(cloudAnalytics)) {
    cloudAnalytics_->OnUserIdChanged.Subscribe(this, &AttributionAnalytics::SetUserId);
}

// Waits at most 30 seconds for an id, checking each frame, so a failed sign-in delays the start of
// the SDK but does not prevent it.
Task<> AttributionAnalytics::StartWhenUserIsKnown() {
    const double deadline = Time::Now() + kUserIdPatienceSeconds;
    while (cloudAnalytics_->GetUserId().isEmpty() && Time::Now() < deadline) co_await NextFrame();
    // Set before Start, and possibly empty if the wait ran out.
    SetUserId(cloudAnalytics_->GetUserId());
    const BuildConfig build = BuildConfig::Get();
    sdk_.Start(build.AttributionSdkKey, build.AttributionSdkSecret);
}

void AttributionAnalytics::SendEvent(const QString& eventType, const AnalyticsParameters& parameters) {
    // One map serves every event: emptied, then filled in order, so a later parameter of the same name wins.
    while (!eventParameters_.isEmpty()) eventParameters_.erase(eventParameters_.begin());
    for (const AnalyticsParameter& parameter : parameters) {
        eventParameters_[parameter.parameterKey] = ValueOf(parameter);
    }
    LogInfo(kTag, "Attribution: Sending event " + eventType);
    sdk_.Report("event", {{"name", eventType}, {"attributes", eventParameters_}});
}

// The event name is ignored: a purchase is reported under "purchase" whatever its purchaseEvent.
void AttributionAnalytics::LogPurchase(const QString&, const PurchasedProduct& product) {
    LogInfo(kTag, "Attribution: Sending purchase of product " + product.id);
    sdk_.Report("purchase", {{"product", product.id},
                             {"transaction", product.transactionId},
                             {"price", product.price},
                             {"currency", product.currencyCode}});
}

void AttributionAnalytics::LogAdImpression(const AdImpression& impression) {
    LogInfo(kTag, "Attribution: Logging ad of network " + impression.adNetwork);
    sdk_.Report("ad-revenue", {{"network", impression.adNetwork},
                               {"currency", impression.currencyCode},
                               {"revenue", impression.value},
                               {"placement", impression.placementId},
                               {"unit", impression.unitId}});
}

}  // namespace vellmoor
