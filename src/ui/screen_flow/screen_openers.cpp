/*
 * Keeps a map from screen name to opener, filled by Register and read by Has and Open.
 */
#include "ui/screen_flow/screen_openers.h"

#include <QString>
#include <map>

#include "platform/system/error.h"

namespace vellmoor::ScreenOpeners {
namespace {

std::map<QString, Opener>& Openers() {
    // Created on first use, since registrations run from static objects of other files in no fixed
    // order.
    static std::map<QString, Opener> openers;
    return openers;
}

}  // namespace

bool Register(const char* screen, Opener open) {
    // A later registration under the same name replaces the earlier one.
    Openers()[screen] = open;
    return true;
}

bool Has(const char* screen) {
    return Openers().contains(screen);
}

Task<> Open(const char* screen) {
    const auto found = Openers().find(screen);
    if (found == Openers().end()) throw Error(QString("No opener is registered for the screen %1").arg(screen));
    return found->second();
}

}  // namespace vellmoor::ScreenOpeners
