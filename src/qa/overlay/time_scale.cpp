/*
 * Offers the testers a set of buttons that change the speed of game time. They all belong to one
 * command, UnlockAll, and differ in the scale they pass to it, which goes on to Time.
 */
#include "qa/overlay/time_scale.h"

#include "platform/async/time.h"
#include "qa/tools_panel/qa_tools.h"

namespace vellmoor {
namespace {

using QaTools::ButtonTag;
using QaTools::Values;

// The scale is the command's one argument; the three colour parts run from 0 to 1.
ButtonTag Speed(const char* name, float scale, float red, float green, float blue) {
    return ButtonTag{"Time Scale", name, Values{scale}, red, green, blue};
}

// Each scale is the speed itself, not a factor on the current one: 2x pressed after 5x gives 2,
// and Normal Time returns to 1 from any of them, a stopped clock included.
[[maybe_unused]] const bool kDeclared = QaTools::Declare(QaTools::MakeCommand<&TimeScale::UnlockAll>("UnlockAll"),
                                                         {
                                                             Speed("time 2x", 2, 1, 1, 0.5f),
                                                             Speed("time 5x", 5, 1, 1, 0.5f),
                                                             Speed("time 20x", 20, 1, 1, 0.5f),
                                                             Speed("Stop time!", 0, 1, 0.3f, 0.3f),
                                                             Speed("time 1/2", 0.5f, 1, 1, 1),
                                                             Speed("time 1/5", 0.2f, 1, 1, 1),
                                                             Speed("time 1/20", 0.05f, 1, 1, 1),
                                                             Speed("Over 1/100", 0.01f, 1, 1, 1),
                                                             Speed("time 100x", 100, 1, 1, 0.5f),
                                                             Speed("Normal Time", 1, 0.2f, 1, 0.2f),
                                                         });

}  // namespace

void TimeScale::UnlockAll(float scale) {
    Time::SetScale(scale);
}

}  // namespace vellmoor
