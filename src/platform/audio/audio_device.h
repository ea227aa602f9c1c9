#pragma once

#include <vector>

#include "platform/async/event.h"

namespace vellmoor {

// Where sound goes. Without a device the game runs silently, and voices keep time all the same.
namespace AudioDevice {

// Opens the system's default device, if there is one and the game is not isolated. It is closed on quit.
void Open();
bool IsOpen();

// For tests: a device that mixes only when it is asked for that many seconds, and gives them as stereo samples.
void OpenLoopback();
std::vector<float> RenderLoopback(double seconds);

// Raised just before the device closes.
inline Event<> OnClosing;

}  // namespace AudioDevice

}  // namespace vellmoor
