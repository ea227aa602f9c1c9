/*
 * Reads the built-in defaults of several remote configurations and checks the rules their values
 * have to keep. Each default is read strictly from the archive entry named after its key, and the
 * value under that same key is turned into its typed configuration. The checks for merges, token
 * draws, quests and patrol earnings share nothing but the content they report to, so none relies
 * on what another leaves behind. The last-breath countdown is a single number and is checked
 * directly.
 */
#include <set>

#include "content/remote_config/remote_config.h"
#include "economy/equip_token_draw.h"
#include "idle/patrol_earnings_service.h"
#include "inventory/equipment_remote_config.h"
#include "platform/records/json.h"
#include "playtest/content_check.h"
#include "quests/quest_config.h"
#include "run/popups/popup_last_breath_graphics.h"

namespace vellmoor {
namespace {

QString AddressOf(const QString& name) {
    return QString(RemoteConfig::kDefaultsArchive) + '/' + name;
}

// A default under its own key, read as the game reads it.
template <class T>
T Default(const QString& name) {
    const QString address = AddressOf(name);
    return FromJson<T>(ParseJson(Archives::Bytes(address), address)[name], {.name = address, .strict = true});
}

void CheckMerges(Content& content) {
    const QString where = AddressOf(MergeRemoteConfig::kRemoteKey) + ", Rules";
    const std::vector<MergeRemoteConfigRuleEntry> rules =
        Default<MergeRemoteConfig>(MergeRemoteConfig::kRemoteKey).Rules;
    content.Require(rules.size() == EnumValues<EquipmentTier>().size() - 1, where,
                    "needs one rule for each tier but the last");
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const QString rule = QString("%1[%2]").arg(where).arg(index);
        // A rule's place in the list is its tier's number: the rule at index 2 must carry the tier
        // of value 2. A tier that is skipped or given twice shows up here as well.
        content.Require(rules[index].Tier == static_cast<EquipmentTier>(index), rule + ".Tier", "is out of order");
        // The two counts are added: 2 and 1 make 3 and pass, 2 and 2 make 4 and fail.
        content.Require(rules[index].NumberOfSameEquipment + rules[index].NumberOfSameQuality == 3, rule,
                        "must take three items, the one that rises and the two beside it");
    }
}

void CheckTokenDraws(Content& content) {
    const QString where = AddressOf(EquipmentTokenDistributionRemoteConfig::kRemoteKey) + ", ";
    const auto draws =
        Default<EquipmentTokenDistributionRemoteConfig>(EquipmentTokenDistributionRemoteConfig::kRemoteKey);
    content.Require(draws.SecondCharacterEquipTokenThreshold > draws.FirstCharacterEquipTokenThreshold,
                    where + "SecondCharacterEquipTokenThreshold", "is tried first, so it must be above the first");
    content.Require(draws.SecondEquipTokenThreshold > draws.FirstEquipTokenThreshold,
                    where + "SecondEquipTokenThreshold", "is tried first, so it must be above the first");
    const std::pair<const char*, float> chances[] = {
        {"ProbabilityForFirstCharacterThreshold", draws.ProbabilityForFirstCharacterThreshold},
        {"ProbabilityForSecondCharacterThreshold", draws.ProbabilityForSecondCharacterThreshold},
        {"ProbabilityForFirstTokenThreshold", draws.ProbabilityForFirstTokenThreshold},
        {"ProbabilityForSecondTokenThreshold", draws.ProbabilityForSecondTokenThreshold}};
    for (const auto& [field, chance] : chances) {
        // The chances run from 0 to 100, both allowed, not from 0 to 1: a quarter is written as
        // 25, while 0.25 would pass here as a quarter of one percent.
        content.Require(chance >= 0 && chance <= 100, where + field, "is no percentage");
    }
}

void CheckQuests(Content& content) {
    const QString where = AddressOf(AllAvailableQuests::kRemoteKey);
    const auto quests = Default<AllAvailableQuests>(AllAvailableQuests::kRemoteKey);
    // One set serves both lists, so a daily and a weekly quest with the same id clash as well.
    std::set<QString> ids;
    for (const auto& [list, fame] : {std::pair{&quests.DailyAvailableQuests, "DailyFame"},
                                     std::pair{&quests.WeeklyAvailableQuests, "WeeklyFame"}}) {
        for (const QuestConfig& quest : list->AvailableQuests) {
            const QString place = where + ", " + quest.QuestId;
            content.Require(ids.insert(quest.QuestId).second, place, "is also another quest's id");
            // The test for an empty list comes first because front() may not be called on one.
            // Only the first place counts: a quest that pays its fame second fails.
            content.Require(!quest.Rewards.empty() && quest.Rewards.front().RewardId == fame, place,
                            QString("must pay %1 first").arg(fame));
        }
    }
}

void CheckPatrol(Content& content) {
    const QString where = AddressOf(PatrolEarningsRemoteConfig::kRemoteKey);
    const auto patrol = Default<PatrolEarningsRemoteConfig>(PatrolEarningsRemoteConfig::kRemoteKey);
    const QString fault = PatrolEarningsService::FaultOf(patrol);
    // The patrol service itself judges the configuration; an empty answer means no fault, and any
    // other text becomes the message.
    content.Require(fault.isEmpty(), where, fault);
    const auto& rewards = patrol.PatrolEarningsRemoteConfigs;
    content.Require(std::ranges::find(rewards, RewardIdEnum::SC, &PassiveEarningsConfig::RewardId) != rewards.end(),
                    where, "must pay coins, which the patrol shows by the hour");
}

}  // namespace

CONTENT_CHECK("remote defaults") {
    CheckMerges(content);
    CheckTokenDraws(content);
    CheckQuests(content);
    CheckPatrol(content);
    content.Require(Default<LastBreathRemoteConfig>(LastBreathRemoteConfig::kRemoteKey).TimerCountdown > 0,
                    AddressOf(LastBreathRemoteConfig::kRemoteKey) + ", TimerCountdown",
                    "must give the player some time");
}

}  // namespace vellmoor
