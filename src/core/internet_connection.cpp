/*
 * Keeps a flag that tells whether the connectivity host answers. A background loop refreshes it
 * for as long as the game runs, and callers can ask for a probe of their own, which updates the
 * same flag. Both ways go through CheckInternet, which retries and logs changes.
 */
#include "core/internet_connection.h"

#include "core/logging/i_logger.h"
#include "core/tools/threading_utility.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"

namespace vellmoor {
namespace {

// The one status that counts as connected. A login page that a Wi-Fi network answers with 200 does
// not.
constexpr int kNoContent = 204;
constexpr int kProbeTries = 3;
constexpr double kProbeTimeoutSeconds = 5;
constexpr double kPollSeconds = 0.1;
constexpr qint64 kProbePeriodSeconds = 5;

}  // namespace

Ref<InternetConnection> InternetConnection::Create() {
    auto connection = std::make_shared<InternetConnection>();
    // Nothing awaits the loop's task; it goes on by itself until the quit token is cancelled.
    connection->CheckLoop();
    return connection;
}

Task<bool> InternetConnection::IsInternetCurrentlyAvailable() {
    // Answers at once without a network, and leaves the flag as the last probe set it.
    if (!Device::HasNetwork()) co_return false;
    co_await CheckInternet();
    co_return isInternetAvailable_;
}

Task<> InternetConnection::CheckLoop() {
    const CancellationToken quit = ThreadingUtility::QuitToken();
    while (!quit.IsCancellationRequested()) {
        const qint64 started = Time::UtcNow().toSecsSinceEpoch();
        co_await CheckInternet();
        // Bounded above too, for a device clock that was set back meanwhile.
        const qint64 pause = std::clamp<qint64>(kProbePeriodSeconds - (Time::UtcNow().toSecsSinceEpoch() - started), 0,
                                                kProbePeriodSeconds);
        // The pause is what remains of the period: a check of 2 seconds is followed by 3 more, and
        // one of 15 seconds by none. With the clock set back an hour, the difference would come to
        // about 3605 seconds, which the upper bound cuts to 5.
        co_await Seconds(static_cast<double>(pause));
    }
}

Task<> InternetConnection::CheckInternet() {
    const bool wasAvailable = isInternetAvailable_;
    const HttpRequest probe{.url = Settings::Url("hosts/connectivity", "generate_204"),
                            .timeoutSeconds = kProbeTimeoutSeconds};
    int status = 0;
    // A failed try is repeated at once, and the first 204 ends the loop. Status starts at 0 so
    // that the first try takes place.
    for (int tries = 0; status != kNoContent && tries < kProbeTries; ++tries) {
        const auto response = Http::SendOrAnswerLocally(OutsideService::Network, probe, {.status = kNoContent});
        while (!response.IsCompleted()) co_await Seconds(kPollSeconds);
        status = response.Result().status;
    }

    // Set only after the last try, so a single lost request does not count as a disconnection.
    isInternetAvailable_ = status == kNoContent;
    // The flag starts out false, so a first successful check is logged and a first failed one is
    // not.
    if (isInternetAvailable_ == wasAvailable) co_return;
    LogInfo("InternetConnection",
            isInternetAvailable_ ? " Connected to the internet!" : " Disconnected from the internet!");
}

}  // namespace vellmoor
