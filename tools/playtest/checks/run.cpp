#include "cards/rewardable_cards.h"
#include "heroes/i_hero_content_service.h"
#include "playtest/content_check.h"
#include "run/encounter_stage_config.h"
#include "run/progression_config.h"

using namespace vellmoor;

namespace {

void CheckStage(Content& content, const WorldProgressionConfig& world, int index) {
    const QString address = world.bundlePath + '/' + world.EncounterStages[index];
    const auto stage = Archives::Load<EncounterStageConfig>(address);
    if (!stage) throw Error(address + " is no stage");
    const int paths = stage->availableEncounterSlots;
    content.Require(paths >= 1 && paths <= 2 && paths <= std::ssize(stage->encounterPool), address,
                    "offers one or two paths from a pool at least that large");
    content.Require(stage->IsCombatEncounter() == world.IsCombatStage(index), address, "is not what its world says");
    for (const Ref<AdventureNodeConfig>& node : stage->encounterPool) {
        const auto fight = std::dynamic_pointer_cast<EncounterConfig>(node);
        const bool isBoss = fight && fight->type == EncounterType::BossFight;
        content.Require(isBoss == (index == world.EncounterStages.size() - 1), address,
                        "the last stage, and no other, holds the boss");
        content.Require(!fight || fight->Tier, address, "a fight has a tier");
    }
}

}  // namespace

CONTENT_CHECK("worlds") {
    for (const auto& [address, world] : content.All<WorldProgressionConfig>()) {
        content.Require(world->IsCombatStage(0), address, "does not begin with a fight");
        for (int index = 0; index < world->EncounterStages.size(); ++index) CheckStage(content, *world, index);
        for (const RewardConfigFile& file : world->PossibleRewardFiles) {
            const auto pool = Archives::Load<RewardableCardsPoolConfig>(file.bundleName + '/' + file.fileName);
            content.Require(pool && pool->TargetCharacter == file.targetCharacter, address,
                            "has no reward pool for " + EnumName(file.targetCharacter));
        }
    }
    for (const auto& [address, event] : content.All<EventConfig>()) {
        for (const QString& key : {event->Name, event->Description}) content.RequireText(key, address);
    }
    const QString campaign = "progression/modes/GameProgression";
    const auto& worlds = Archives::Load<ProgressionConfig>(campaign)->worlds;
    for (const WorldEntry& world : worlds) content.RequireText(world.previewTemplate.Title, campaign);
    content.counts["worlds"] = static_cast<int>(worlds.size());
    content.counts["enemies"] = static_cast<int>(content.All<EnemyConfig>().size());
}

CONTENT_CHECK("heroes") {
    for (const auto& [address, hero] : content.All<HeroContent>()) {
        for (const QString& key :
             {hero->HeroTitle, hero->SpecialName, hero->SpecialDescription, hero->UnlockCondition}) {
            if (!key.isEmpty()) content.RequireText(key, address);
        }
    }
}
