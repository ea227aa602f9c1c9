#pragma once

// The drawing orders that the screen flow adds to GameConstants::Sorting; docs/screens.md has the whole table.
namespace vellmoor::ScreenSorting {

constexpr int kCurtain = 499;
constexpr int kFirstPopup = 500;
constexpr int kLoadingScene = 950;
constexpr int kTouchBlocker = 1000;

// An order in front of every open scene and every lifted item, behind the loading scene.
int AboveOpenScenes();

}  // namespace vellmoor::ScreenSorting
