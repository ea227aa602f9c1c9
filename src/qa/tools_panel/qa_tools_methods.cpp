#include "core/game_services.h"
#include "economy/gacha/i_gacha_service.h"
#include "qa/tools_panel/qa_tools.h"

namespace vellmoor {
namespace {

// Logs each pity counter of the chests, with its threshold.
void LogAllPityCountersSates() {
    LogAllPityCountersStates(*Get<IGachaService>());
}

[[maybe_unused]] const bool kDeclared =
    QaTools::Declare(QaTools::MakeCommand<&LogAllPityCountersSates>("LogAllPityCountersSates"),
                     {QaTools::ButtonTag{"Gacha", "Log All PityCounters", std::nullopt, 0.9f, 0.62f, 0.78f}});

}  // namespace
}  // namespace vellmoor
