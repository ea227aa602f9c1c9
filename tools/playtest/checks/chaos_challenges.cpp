#include "content/remote_config/remote_config.h"
#include "modes/chaos_challenge/chaos_challenge_service.h"
#include "platform/records/json.h"
#include "playtest/content_check.h"
#include "run/encounter_config.h"
#include "run/encounter_stage_config.h"

namespace vellmoor {

namespace {

// A challenge is won when its boss falls: a run that ends on another fight goes on to a map with nowhere to go.
void CheckEndsOnABoss(Content& content, const QString& where, const WorldProgressionConfig& world) {
    if (world.EncounterStages.isEmpty()) return content.Require(false, where, "has no stage");
    const QString address = world.bundlePath + '/' + world.EncounterStages.last();
    const Ref<EncounterStageConfig> stage =
        Archives::Exists(address) ? Archives::Load<EncounterStageConfig>(address) : nullptr;
    if (!stage) return content.Require(false, where, "has no last stage " + address);
    for (const Ref<AdventureNodeConfig>& node : stage->encounterPool) {
        const auto fight = std::dynamic_pointer_cast<EncounterConfig>(node);
        content.Require(fight && fight->type == EncounterType::BossFight, where,
                        "ends on " + address + ", which is not a boss fight");
    }
}

}  // namespace

// Packs of three challenges named after their places, each challenge in one pack and in the remote value, with a
// layout and a deck for every hero it names, whose cards exist, ending on a boss, and a title for its pack.
CONTENT_CHECK("chaos challenges") {
    const QString key = ChaosChallengeRemoteConfig::kRemoteKey;
    const QString remoteAddress = QString(RemoteConfig::kDefaultsArchive) + '/' + key;
    const auto remote = FromJson<ChaosChallengeRemoteConfig>(
        ParseJson(Archives::Bytes(remoteAddress), remoteAddress)[key], {.name = remoteAddress, .strict = true});
    const QString address = ChaosChallengeConfig::CHAOS_CHALLENGE_CONFIG_PATH;
    const Ref<ChaosChallengeConfig> config = Archives::Load<ChaosChallengeConfig>(address);
    content.Require(config != nullptr, address, "is no challenge configuration");
    if (!config) return;
    for (const QString& fault : ChaosChallengeService::FaultsOf(*config, remote))
        content.Require(false, address, fault);
    for (const Ref<ChaosChallengePackConfig>& pack : config->PackConfigs) {
        if (pack) content.RequireText(pack->WorldLocalizationKey, address + ", pack " + pack->Id);
    }
    for (const ChaosChallengeEntry& entry : config->ChaosChallengeEntries) {
        for (const ChallengeCharacterWorldConfig& world : entry.CharacterWorldConfig) {
            if (world.ChallengeWorldConfig) {
                CheckEndsOnABoss(content, address + ", " + entry.Id + ", " + EnumName(world.CharacterJob),
                                 *world.ChallengeWorldConfig);
            }
        }
        for (const ChallengeCharacterDeck& deck : entry.CharacterStarterDeck) {
            for (QString card : deck.StarterDeck) {
                if (card.endsWith(CardConfig::kUpgradeSuffix)) card.chop(1);
                content.Require(Archives::Exists(card), address + ", " + entry.Id, "there is no card " + card);
            }
        }
    }
}

}  // namespace vellmoor
