/*
 * Describes an enemy's config as text, either in one line or with a line for each action.
 */
#include "combat/enemies/enemy_log_info.h"

#include "combat/enemies/enemy_config.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/tools/text_tools.h"

namespace vellmoor {

namespace {

// Players never see an enemy's name, so it need not have a text.
QString LocalizedName(const EnemyConfig& config) {
    return Get<ILocalization>()->Contains(config.Name) ? Localize(config.Name) : config.Name;
}

// A behaviour without an asset name is shown by its type, so no step is listed as a blank.
QString NameOf(const Asset& behaviour) {
    return behaviour.AssetName().isEmpty() ? behaviour.TypeName() : behaviour.AssetName();
}

}  // namespace

QString GetShortLogInfo(const EnemyConfig& config) {
    const int actions = std::ssize(config.ActionsQueue);
    // An enemy with 40 HP and three actions gives its name followed by ". HP 40 | Actions 3".
    return Format("{0}. HP {1} | Actions {2}", LocalizedName(config), config.StartingHP, actions);
}

QString GetActionsLogInfo(const EnemyConfig& config) {
    QStringList lines{WrapColor("Name: " + LocalizedName(config), QColor(Qt::cyan)),
                      Format("HP {0}", config.StartingHP)};
    for (const EnemyAction& action : config.ActionsQueue) {
        QStringList names;
        for (const EnemyBehaviourDefinition& step : action.Behaviours) names << NameOf(*step.Behaviour);
        // Steps A and B give "> A| B"; an action without steps still gets its line, with nothing
        // after the arrow.
        lines << "> " + names.join("| ");
    }
    return lines.join('\n');
}

}  // namespace vellmoor
