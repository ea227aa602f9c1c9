/*
 * Finds a behaviour's text by its id, so that id 12 reads behaviour_card_12_tooltip, and by
 * default formats the value into it.
 */
#include "cards/behaviours/card_behaviour.h"

#include "content/localization/i_localization.h"

namespace vellmoor {

QString CardBehaviour::TooltipText() const {
    return Localize(QString("behaviour_card_%1_tooltip").arg(id));
}

QString CardBehaviour::GetTooltipText(int value) const {
    return StringFormatter::TryFormat(TooltipText(), value);
}

}  // namespace vellmoor
