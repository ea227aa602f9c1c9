#include "analytics/analytics_event.h"

#include "analytics/i_analytics.h"
#include "core/game_services.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {

Task<> SendAnalytics(const Ref<AnalyticsEvent>& event) {
    return event->Send();
}

Task<> AnalyticsEvent::Send() {
    const Ref<IAnalytics> analytics = Get<IAnalytics>();
    const QString name = Name();
    analytics->SendEvent(name, co_await GenerateParams());
    co_await OnEventSent();
}

Task<> ConditionalAnalyticsEvent::Send() {
    if (co_await ShouldSendEvent()) co_await AnalyticsEvent::Send();
}

Task<bool> OneTimeAnalyticsEvent::ShouldSendEvent() {
    if (!co_await ShouldSendNonPersistenceCheck()) co_return false;
    co_return !Get<IPersistentData>()->GetValue(PersistentDataKey(), false);
}

// The flag is stored only after the parameters were gathered, so a second try in the meantime has to be held off.
Task<> OneTimeAnalyticsEvent::Send() {
    // Never destroyed: a send that is cut short by the exit still leaves it.
    static auto& underWay = *new QSet<QString>;
    if (!co_await ShouldSendEvent()) co_return;
    const QString key = PersistentDataKey();
    if (underWay.contains(key)) co_return;
    underWay.insert(key);
    const auto leave = qScopeGuard([key] { underWay.remove(key); });
    co_await AnalyticsEvent::Send();
}

Task<> OneTimeAnalyticsEvent::OnEventSent() {
    Get<IPersistentData>()->SetValue(PersistentDataKey(), true);
    return {};
}

}  // namespace vellmoor
