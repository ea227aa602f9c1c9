/*
 * Checks the worlds that a run passes through, and the texts of events and heroes. The worlds rule
 * sends every stage of every world through CheckStage, then finds each world's place in the
 * campaign, on which CheckVariety and CheckFirstWorld depend. Findings go through
 * Content::Require, which records them and carries on, so one pass can report many problems. A
 * stage that does not load throws instead and ends the rule, which is why the stage loop stands
 * before the checks that open stages again.
 */
#include "cards/rewardable_cards.h"
#include "combat/enemies/enemy_config.h"
#include "heroes/i_hero_content_service.h"
#include "playtest/content_check.h"
#include "run/encounter_config.h"
#include "run/encounter_stage_config.h"
#include "run/progression_config.h"

using namespace vellmoor;

namespace {

// Every check here reads the stage, so a failed load throws. Attempt turns that into one finding,
// and the worlds after this one are then not looked at.
void CheckStage(Content& content, const WorldProgressionConfig& world, int index) {
    const QString address = world.bundlePath + '/' + world.EncounterStages[index];
    const auto stage = Archives::Load<EncounterStageConfig>(address);
    if (!stage) throw Error(address + " is no stage");
    const int paths = stage->availableEncounterSlots;
    // Two paths from a pool of two pass, two from a pool of one fail. An empty pool always fails,
    // since at least one path is required, but the function goes on and has to cope with it below.
    content.Require(paths >= 1 && paths <= 2 && paths <= std::ssize(stage->encounterPool), address,
                    "offers one or two paths from a pool at least that large");
    // Both the stage and its world state whether there is a fight here, and a mismatch in either
    // direction is reported.
    content.Require(stage->IsCombatEncounter() == world.IsCombatStage(index), address, "is not what its world says");
    for (const Ref<AdventureNodeConfig>& node : stage->encounterPool) {
        const auto fight = std::dynamic_pointer_cast<EncounterConfig>(node);
        // A node that is no EncounterConfig gives a null fight and counts as no boss, so it can
        // stand in any stage but the last.
        const bool isBoss = fight && fight->type == EncounterType::BossFight;
        // The equality tests both directions: in a world of 10 stages, each node at index 9 has to
        // be a boss fight, and none at 0 to 8 may be one.
        content.Require(isBoss == (index == world.EncounterStages.size() - 1), address,
                        "the last stage, and no other, holds the boss");
        content.Require(!fight || fight->Tier, address, "a fight has a tier");
    }
    // What follows a fight stage, the map and its events, takes its backdrop and song from the stage's first fight,
    // whichever was fought, so all of its fights must share them.
    const auto first = stage->encounterPool.empty()
                           ? nullptr
                           : std::dynamic_pointer_cast<EncounterConfig>(stage->encounterPool.front());
    // If the pool is empty or begins with something other than a fight, first is null and nothing
    // is compared.
    for (const Ref<AdventureNodeConfig>& node : stage->encounterPool) {
        const auto fight = std::dynamic_pointer_cast<EncounterConfig>(node);
        if (!first || !fight || fight == first) continue;
        content.Require(fight->Tier == first->Tier && fight->MyBGM == first->MyBGM, address,
                        fight->AssetName() + " has another backdrop or song than " + first->AssetName());
    }
}

Ref<EncounterStageConfig> Stage(const WorldProgressionConfig& world, const QString& name) {
    return Archives::Load<EncounterStageConfig>(world.bundlePath + '/' + name);
}

// So that two runs rarely meet the same fights in the same order. The first worlds, which a newcomer replays most,
// vary the most.
void CheckVariety(Content& content, const WorldProgressionConfig& world, int worldIndex) {
    // The index counts from 0 in campaign order, so worlds 0 and 1 need three fights in each
    // combat stage and the later ones two.
    const int wanted = worldIndex < 2 ? 3 : 2;
    for (const QString& name : world.CombatStages) {
        content.Require(std::ssize(Stage(world, name)->encounterPool) >= wanted, world.bundlePath + '/' + name,
                        QString("holds fewer than %1 fights").arg(wanted));
    }
}

// The first world teaches: past its first fight there is always a second path, and its elites fall sooner than the
// boss's first form.
void CheckFirstWorld(Content& content, const WorldProgressionConfig& world) {
    // Ends as the lowest health among the opening enemies of the last stage's fights: with bosses
    // of 300 and 260 the limit is 260, so an elite has to stay below even the weaker one.
    int bossHealth = std::numeric_limits<int>::max();
    for (const Ref<AdventureNodeConfig>& node : Stage(world, world.EncounterStages.back())->encounterPool) {
        const auto fight = std::dynamic_pointer_cast<EncounterConfig>(node);
        if (fight && !fight->Enemies.empty()) bossHealth = std::min(bossHealth, fight->Enemies.front()->StartingHP);
    }
    for (int index = 1; index < world.EncounterStages.size(); ++index) {
        const QString address = world.bundlePath + '/' + world.EncounterStages[index];
        const auto stage = Stage(world, world.EncounterStages[index]);
        content.Require(stage->availableEncounterSlots >= 2, address, "offers a newcomer one path only");
        for (const Ref<AdventureNodeConfig>& node : stage->encounterPool) {
            const auto fight = std::dynamic_pointer_cast<EncounterConfig>(node);
            // Each enemy of an elite fight is compared by itself, not the sum of them, and equal
            // health is already too much.
            if (!fight || fight->type != EncounterType::MiniBossFight) continue;
            for (const Ref<EnemyConfig>& enemy : fight->Enemies) {
                content.Require(enemy->StartingHP < bossHealth, address,
                                enemy->Name + " has no less health than the boss's first form");
            }
        }
    }
}

}  // namespace

CONTENT_CHECK("worlds") {
    for (const auto& [address, world] : content.All<WorldProgressionConfig>()) {
        content.Require(world->IsCombatStage(0), address, "does not begin with a fight");
        for (int index = 0; index < world->EncounterStages.size(); ++index) CheckStage(content, *world, index);
        for (const RewardConfigFile& file : world->PossibleRewardFiles) {
            const auto pool = Archives::Load<RewardableCardsPoolConfig>(file.bundleName + '/' + file.fileName);
            // The hero is named in the world's entry and again in the pool it points to. A pool
            // that loads but belongs to another hero is reported like a missing one.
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
    for (const auto& [address, layout] : content.All<WorldProgressionConfig>()) {
        // Worlds are matched by asset name against the campaign's ids. One that the campaign does
        // not list has no position, so it skips the two checks that need it.
        const auto entry = std::ranges::find(worlds, layout->AssetName(), &WorldEntry::Id);
        if (entry == worlds.end()) continue;
        const auto worldIndex = static_cast<int>(entry - worlds.begin());
        CheckVariety(content, *layout, worldIndex);
        if (worldIndex == 0) CheckFirstWorld(content, *layout);
    }
    content.counts["worlds"] = static_cast<int>(worlds.size());
    // This counts every loaded enemy, used by a world or not, while the number of worlds is that
    // of the campaign.
    content.counts["enemies"] = static_cast<int>(content.All<EnemyConfig>().size());
}

CONTENT_CHECK("heroes") {
    for (const auto& [address, hero] : content.All<HeroContent>()) {
        for (const QString& key :
             {hero->HeroTitle, hero->SpecialName, hero->SpecialDescription, hero->UnlockCondition}) {
            // These texts are optional: an empty key passes, a filled one has to exist.
            if (!key.isEmpty()) content.RequireText(key, address);
        }
    }
}
