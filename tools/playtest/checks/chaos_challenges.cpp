#include "content/remote_config/remote_config.h"
#include "modes/chaos_challenge/chaos_challenge_service.h"
#include "platform/records/json.h"
#include "playtest/content_check.h"

namespace vellmoor {

// Packs of three challenges named after their places, each challenge in one pack and in the remote value, with a
// layout and a deck for every hero it names, whose cards exist, and a title for its pack.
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
        for (const ChallengeCharacterDeck& deck : entry.CharacterStarterDeck) {
            for (QString card : deck.StarterDeck) {
                if (card.endsWith(CardConfig::kUpgradeSuffix)) card.chop(1);
                content.Require(Archives::Exists(card), address + ", " + entry.Id, "there is no card " + card);
            }
        }
    }
}

}  // namespace vellmoor
