#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The drawing orders of the screen's layers; lower is drawn first.
NAMED_ENUM(Sorting, LowerHud = 0, Enemies = 100, MiddleHud = 200, Cards = 300, HigherHud = 400, Popup = 500,
           SubPopup = 600, Confirmation = 700, Overlay = 800, WebViewer = 900);

}  // namespace vellmoor
