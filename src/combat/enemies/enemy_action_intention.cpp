#include "combat/enemies/enemy_action_intention.h"

#include "combat/enemies/enemy_config.h"
#include "content/localization/i_localization.h"
#include "content/localization/string_formatter.h"

namespace vellmoor {

Telling EnemyActionIntention::Tell(const EnemyAction& action, Holder) const {
    Telling telling;
    telling.MainImage = MainImage;
    telling.SecondaryImage = SecondaryImage;
    telling.SecondImage = AlternativeImage;
    if (const int value = action.GetTellingValue(); value > 0) telling.Value = value;
    return telling;
}

QString EnemyActionIntention::GetActionTellingTooltipTitle() const {
    return Localize(title);
}

QString EnemyActionIntention::GetActionTellingTooltipDescription(const EnemyAction& action, Holder) const {
    return StringFormatter::TryFormat(Localize(description), action.GetTellingValue());
}

}  // namespace vellmoor
