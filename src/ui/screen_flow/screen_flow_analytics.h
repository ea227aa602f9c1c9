/*
 * Listens to the pushes and pops of the screen flow and keeps a short history of names for
 * analytics. The enable and disable calls gate recording as well as sending.
 */
#pragma once

#include <QStringList>

#include "platform/async/lifetime.h"

namespace vellmoor {

class IAnalytics;
class IScreenFlowController;

class IScreenFlowControllerAnalytics : public Service {};

// Reports the last three screens and popups as user properties.
class ScreenFlowControllerAnalytics : public IScreenFlowControllerAnalytics {
public:
    ScreenFlowControllerAnalytics(Ref<IScreenFlowController> screenFlow, Ref<IAnalytics> analytics);

    void EnableAnalyticsLogging();
    void DisableAnalyticsLogging();

private:
    void UpdateScreenHistoryUserProperty(const QString& screenName);
    void SendEventScreenHistoryPop();

    Ref<IScreenFlowController> screenFlow_;
    Ref<IAnalytics> analytics_;
    // Turning this off leaves the event subscriptions in place; the updates return early instead.
    bool isLoggingEnabled_ = true;
    // Newest first.
    QStringList history_{"", "", ""};
};

}  // namespace vellmoor
