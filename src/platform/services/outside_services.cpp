/*
 * Keeps a mode for each simulated outside service as a setting under "switches/", and lets a local
 * service wait on that mode before it answers. The setting is read afresh at each question, so a
 * switch changed during a run counts at once.
 */
#include "platform/services/outside_services.h"

#include "platform/services/settings.h"

namespace vellmoor {
namespace {

QString SwitchKey(OutsideService service) {
    return "switches/" + EnumName(service);
}

// A text that names no mode counts as Working.
ServiceMode OwnMode(OutsideService service) {
    return ParseEnum<ServiceMode>(Settings::Text(SwitchKey(service)), Qt::CaseInsensitive)
        .value_or(ServiceMode::Working);
}

}  // namespace

ServiceMode OutsideServices::Mode(OutsideService service) {
    return OwnMode(OutsideService::Network) == ServiceMode::Offline ? ServiceMode::Offline : OwnMode(service);
}

void OutsideServices::SetMode(OutsideService service, ServiceMode mode) {
    Settings::Set(SwitchKey(service), EnumName(mode));
}

Task<> OutsideServices::Reach(OutsideService service) {
    co_await NextFrame();
    co_await Until([service] { return Mode(service) != ServiceMode::Stall; });
    // The mode is read again after the wait, so a service released from a stall can still fail.
    if (Mode(service) == ServiceMode::Offline) throw OutsideServiceError(EnumName(service) + " is offline");
    if (Mode(service) == ServiceMode::Failure) throw OutsideServiceError(EnumName(service) + " has failed");
}

}  // namespace vellmoor
