/*
 * Holds callbacks in a list until MakeAll runs them in the order added.
 */
#include "ui/hud/global_layers.h"

#include <vector>

namespace vellmoor::GlobalLayers {
namespace {

// Built on first use, so Add works from static objects of other files, whatever order they are
// initialised in.
std::vector<std::function<void()>>& Makers() {
    static std::vector<std::function<void()>> makers;
    return makers;
}

bool isMade = false;

}  // namespace

bool Add(std::function<void()> make) {
    Makers().push_back(std::move(make));
    // Gives a static variable something to be initialised with, which is how the call gets made.
    return true;
}

void MakeAll() {
    if (isMade) return;
    isMade = true;
    for (const auto& make : Makers()) make();
}

}  // namespace vellmoor::GlobalLayers
