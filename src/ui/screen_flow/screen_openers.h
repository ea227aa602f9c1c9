#pragma once

#include "platform/async/task.h"

// A screen that takes more than a push to open (touch blocked while it comes, a check that no other is coming): its
// feature registers its opener under the screen's name from a static object of its own file, so that the features
// that lead there open it by name without naming its feature.
namespace vellmoor::ScreenOpeners {

using Opener = Task<> (*)();

bool Register(const char* screen, Opener open);
bool Has(const char* screen);
// An Error when no opener is registered under the name.
Task<> Open(const char* screen);

}  // namespace vellmoor::ScreenOpeners
