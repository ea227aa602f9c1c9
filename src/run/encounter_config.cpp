/*
 * Loads the fights and events of the run map, runs a fight's opening behaviours and describes it
 * for the log.
 */
#include "run/encounter_config.h"

#include "cards/behaviours/card_behaviour.h"
#include "combat/enemies/enemy_log_info.h"
#include "platform/assets/asset_types.h"
#include "run/encounter_tier_config.h"

namespace vellmoor {

REGISTER_ASSETS(EncounterConfig, EventConfig);

void EncounterConfig::FromJson(const JsonReader& json) {
    // "Fight" is not among the recorded fields, so it is held back here and read into `type`
    // below. Without it, `type` keeps its value.
    json.Without({"Fight"}).ReadFields(*this);
    if (const auto fight = json.Field("Fight")) fight->Read(type);
}

Routine EncounterConfig::PlayEncounterBehaviours() const {
    // The enemies' behaviours start after the cards' have ended.
    co_await ExecuteBehaviours(CardBehaviours, nullptr);
    co_await ExecuteBehaviours(EnemyBehaviours, nullptr);
}

QString EncounterConfig::GetLogInfo() const {
    QStringList lines;
    for (const Ref<EnemyConfig>& enemy : Enemies) lines << "# " + GetShortLogInfo(*enemy);
    lines << "Adventure Points";
    for (const AdventurePointsAmount& points : AdventurePointsForGenericReward) {
        lines << QString("%1: %2").arg(points.AdventurePointsConfig->Id).arg(points.Amount);
    }
    return lines.join(u'\n');
}

}  // namespace vellmoor
