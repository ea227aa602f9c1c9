#include "core/game_services.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "run/encounter_config.h"
#include "run/encounter_stage_config.h"
#include "run/i_progression_manager.h"
#include "run/progression_config.h"
#include "run/world_progression_config.h"

using namespace vellmoor;

namespace {

// The fights of a world's stages most likely to crowd the screen: those of three enemies, and those of elites and
// bosses, each once.
QStringList CrowdedFights(BattleHarness& game, int world) {
    const auto campaign = Get<IProgressionManager>()->GetProgressionConfig(CombatModeType::Standard);
    const Ref<WorldProgressionConfig> stages = campaign->GetProgression(world - 1);
    QStringList fights;
    for (int stage = 0; stage < std::ssize(stages->EncounterStages); ++stage) {
        for (const auto& node : game.Await(stages->GetConfig(stage))->encounterPool) {
            const auto fight = std::dynamic_pointer_cast<EncounterConfig>(node);
            if (!fight || (fight->Enemies.size() < 3 && fight->type == EncounterType::NormalFight)) continue;
            if (!fights.contains(fight->AssetName())) fights << fight->AssetName();
        }
    }
    return fights;
}

}  // namespace

// Each of those fights continued from a saved run, with armor and statuses then given to every enemy so that its
// badges take their widest.
GALLERY_SHOT("fights") {
    for (int world = 1; world <= 5; ++world) {
        for (const QString& fight : CrowdedFights(game, world)) {
            ContinueSavedRun(game, {.world = world, .fight = fight});
            game.CrowdEveryEnemy();
            GalleryShot::SavePage(game, QString("%1-%2").arg(world).arg(fight));
        }
    }
}
