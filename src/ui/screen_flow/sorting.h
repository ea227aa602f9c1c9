#pragma once

#include "core/constants/sorting.h"

// The drawing orders that the screen flow adds to `Sorting`; docs/screens.md has the whole table.
namespace vellmoor::ScreenSorting {

constexpr int kFirstPopup = static_cast<int>(Sorting::Popup);
constexpr int kCurtain = kFirstPopup - 1;
constexpr int kLoadingScene = 950;
constexpr int kTouchBlocker = 1000;

// An order in front of every open scene and every lifted item, behind the loading scene.
int AboveOpenScenes();

}  // namespace vellmoor::ScreenSorting
