#include "platform/scene/rest.h"

#include "platform/async/time.h"

namespace vellmoor::Rest {
namespace {

double lastStirred = 0;

}  // namespace

void Touched() {
    lastStirred = Time::RealNow();
}

void Moved() {
    lastStirred = Time::RealNow();
}

bool IsResting() {
    return Time::RealNow() - lastStirred >= kAfterSeconds;
}

}  // namespace vellmoor::Rest
