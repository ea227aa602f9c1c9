/*
 * Loads enemies from their bundles, fills in the fields that follow from others, and turns steps
 * and passives into routines to run.
 */
#include "combat/enemies/enemy_config.h"

#include "content/archives/required_asset.h"
#include "core/logging/verbose_log.h"
#include "core/tools/text_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(EnemyConfig, EnemyPassiveDisplayData);

Routine EnemyBehaviourDefinition::ExecuteBehaviour(Ref<View> gameObj) const {
    if (VerboseLog::CanLog(VerboseLoggingGroup::BehaviourExecution)) {
        LogInfo(LoggerTags::Combat, "Execution " + WrapColor(Behaviour->AssetName(), "yellow"));
    }
    return Behaviour->Execute(std::move(gameObj), Modifier);
}

// Copies the steps of every passive with this moment, in the order of the list, and runs them as
// one sequence. With no match an empty list is passed on.
Routine EnemyPassives::CallForPassives(EnemyPassiveTriggerMoment moment, Ref<View> enemyView) const {
    std::vector<EnemyBehaviourDefinition> steps;
    for (const EnemyPassiveDefinition& passive : MyPassives) {
        if (passive.Data->Moment == moment) std::ranges::copy(passive.PassiveTriggedBehaviours, back_inserter(steps));
    }
    return ExecuteBehaviours(std::move(steps), std::move(enemyView));
}

// The JSON value is the list itself, not an object with a field for it.
void EnemyPassives::FromJson(const JsonReader& json) {
    json.Read(MyPassives);
}

void EnemyConfig::FromJson(const JsonReader& json) {
    // Must come before ReadFields, so that a Name in the JSON replaces this default.
    Name = AssetName();
    json.ReadFields(*this);
    // Asks whether the field is present, because the enum's value alone can't tell an absent sound
    // from a chosen one.
    HasSpecialSound = json.Field("SpecialSound").has_value();
    HasTransformationSound = json.Field("TransformationSound").has_value();
    HasTransformation = TargetTransformation != nullptr;
    HasSpeech = !EnemySpeeches.empty();
}

Task<Ref<EnemyConfig>> EnemyLoader::GetEnemyConfig(int world, QString enemyName) {
    // World 3 reads from the bundle "enemy/configs/world-3".
    return GetEnemyConfig(QString("enemy/configs/world-%1").arg(world), std::move(enemyName));
}

Task<Ref<EnemyConfig>> EnemyLoader::GetEnemyConfig(QString bundleName, QString enemyName) {
    return LoadRequiredAsset<EnemyConfig>(std::move(bundleName), std::move(enemyName));
}

}  // namespace vellmoor
