/*
 * Registers, at program start, a label command whose text lists the adventure-points counters
 * found in the configs. The selected character's highscore is awaited before the loop, because its
 * reached world picks each counter's target.
 */
#include "qa/commands/qa_tools_adventure_points.h"

#include "core/game_services.h"
#include "qa/tools_panel/qa_tools.h"
#include "run/adventure_points/i_adventure_points_tracker_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor::QA {
namespace {

[[maybe_unused]] const bool kDeclared =
    QaTools::Declare(QaTools::MakeCommand<&QAToolsAdventurePoints::ShowAdventurePoints>("ShowAdventurePoints"),
                     {QaTools::LabelTag{"AdventurePoints", QaTools::Values{}, 1, 0, 0.24f, 0.5f}});

}  // namespace

Task<QString> QAToolsAdventurePoints::ShowAdventurePoints() {
    const auto tracker = Get<IAdventurePointsTrackerService>();
    QString text;
    const auto progression = Get<IProgressionManager>();
    const RunHighscore highscore = co_await progression->GetCharacterRunHighscore(progression->GetSelectedCharacter());
    for (const auto& config : tracker->AdventurePointsConfigs()) {
        const std::optional<WorldPointsInfo> info = config->GetWorldPointsInfo(highscore.ReachedWorld);
        // With 40 points and a target of 100 in the reached world the line ends in "40/100";
        // without info for that world it ends in "40/-1".
        text += QString("%1: %2/%3\n")
                    .arg(config->Id)
                    .arg(tracker->GetPoints(config->Id))
                    .arg(info ? info->TargetPointsToEarnReward : -1);
    }
    co_return text;
}

}  // namespace vellmoor::QA
