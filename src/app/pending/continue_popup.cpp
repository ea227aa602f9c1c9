/*
 * Opening the continue popup shows nothing and returns a default-made task.
 */
#include "run/popups/popup_continue_graphics.h"

namespace vellmoor {

Task<> PopupContinueGraphics::Open() {
    return {};
}

}  // namespace vellmoor
