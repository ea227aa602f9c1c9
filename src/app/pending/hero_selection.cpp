/*
 * Opening hero selection shows nothing and returns a default-made task.
 */
#include "heroes/selection/hero_select_main_graphics.h"

namespace vellmoor {

Task<> HeroSelectMainGraphics::Open() {
    return {};
}

}  // namespace vellmoor
