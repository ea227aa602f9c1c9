/*
 * Writes a rule's world and battle into the label, and recolours label and background with a way
 * back to their first colours.
 */
#include "modes/progression_track/ui/unlock_rule_displayer.h"

#include "content/localization/string_formatter.h"

namespace vellmoor {

REGISTER_QML_TYPES(UnlockRuleDisplayer);

void UnlockRuleDisplayer::OnCreate() {
    // Read at creation, before a tint replaces the only other copy.
    originalLabelTint_ = label->Color();
    originalBackgroundTint_ = background->property("color").value<QColor>();
}

void UnlockRuleDisplayer::Setup(const UnlockRule& rule) {
    label->SetText(StringFormatter::TryFormat(formatting, rule.WorldIndex, rule.BattleIndex));
}

void UnlockRuleDisplayer::Tint(const QColor& labelTint, const QColor& backgroundTint) {
    label->SetColor(labelTint);
    background->setProperty("color", backgroundTint);
}

}  // namespace vellmoor
