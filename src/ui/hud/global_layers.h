#pragma once

#include <functional>

// Layers that stand over every screen for the rest of the run, made once the screens can be shown. What adds one
// registers it from a static object of its own file, so that nothing here names it: the testers' overlay of a
// development build does so, and a release build has none.
namespace vellmoor::GlobalLayers {

// `make` puts its items under Stage::Root() when it is called.
bool Add(std::function<void()> make);
// Makes every layer added so far, once; start-up calls it when the screen flow stands.
void MakeAll();

}  // namespace vellmoor::GlobalLayers
