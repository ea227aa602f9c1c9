/*
 * Draws a trouble by weight from a table, then sets the game's service mode and, where the row has
 * one, a fault on the server. Shake goes through Settle first, so the last trouble never adds to
 * the next.
 */
#include "support/flaky_store.h"

#include "platform/async/time.h"
#include "platform/services/outside_services.h"

namespace vellmoor {
namespace {

using Fault = WebDavServer::Fault;

struct Trouble {
    const char* name;
    int weight;
    ServiceMode mode = ServiceMode::Working;
    std::optional<Fault> fault = {};
    const char* method = "";
};

// The weights add up to 100, so each reads as a percentage.
const Trouble kTroubles[] = {
    {"working", 45},
    {"failing", 10, ServiceMode::Failure},
    {"stalled", 8, ServiceMode::Stall},
    {"offline", 5, ServiceMode::Offline},
    {"downloads refused", 8, ServiceMode::Working, Fault::Fail, "GET"},
    {"uploads refused", 8, ServiceMode::Working, Fault::Fail, "PUT"},
    {"checks refused", 6, ServiceMode::Working, Fault::Fail, "HEAD"},
    {"slow", 10, ServiceMode::Working, Fault::Slow, "GET"},
};

}  // namespace

void FlakyStore::Shake() {
    const double now = Time::RealNow();
    if (now < nextChangeAt_) return;
    // The bounded roll gives 0 to 17, so the next change is due 2 to 19 seconds from now.
    nextChangeAt_ = now + 2 + dice_.bounded(18);
    int total = 0;
    for (const Trouble& trouble : kTroubles) total += trouble.weight;
    int roll = dice_.bounded(total);
    const Trouble* chosen = &kTroubles[0];
    // A roll of 57 falls to 12 at "working", 2 at "failing" and -6 at "stalled", which is chosen.
    for (const Trouble& trouble : kTroubles) {
        if ((roll -= trouble.weight) < 0) {
            chosen = &trouble;
            break;
        }
    }
    Settle();
    OutsideServices::SetMode(OutsideService::FileStore, chosen->mode);
    if (chosen->fault) server_.SetFault(*chosen->fault, chosen->method);
    ++changes;
    ++kinds[chosen->name];
}

void FlakyStore::Settle() {
    server_.ClearFaults();
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Working);
}

}  // namespace vellmoor
