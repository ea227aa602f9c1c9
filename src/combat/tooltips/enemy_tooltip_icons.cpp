/*
 * Lets an enemy's icons explain themselves through the battle tooltip. Each icon view subscribes
 * to its button on creation, and a tap hands its picture and texts to Explain, which opens the
 * tooltip.
 */
#include "combat/tooltips/enemy_tooltip_icons.h"

#include "combat/tooltips/tooltip_open_data.h"
#include "content/localization/i_localization.h"

namespace vellmoor {
namespace {

// The fields left out keep their defaults: no second icon, and a Turn of -1 for none.
void Explain(const Picture* icon, const QString& title, const QString& description) {
    OpenCombatTooltip({.Type = CombatTooltipType::EnemyTellingToolTip,
                       .Icon = icon->Source(),
                       .Title = title,
                       .Description = description});
}

}  // namespace

void EnemyTooltipTransformationGraphics::OnCreate() {
    // The two keys are looked up at each tap, not when the view is created.
    tooltipButton->OnClick.Subscribe(this,
                                     [this] { Explain(transformationImage, Localize(title), Localize(description)); });
}

void EnemyPassiveGraphics::OnCreate() {
    // The members are read at the tap, so Setup may run before or after this subscription.
    tooltipButton->OnClick.Subscribe(this, [this] { Explain(myImage, passiveName_, tooltip_); });
}

void EnemyPassiveGraphics::Setup(const QString& sprite, const QString& nameText, const QString& tooltipText) {
    myImage->SetSource(sprite);
    passiveName_ = nameText;
    tooltip_ = tooltipText;
}

void EnemyPassiveHolderGraphics::InstantiatePassive(const QString& sprite, const QString& name,
                                                    const QString& tooltipText) {
    Instantiate<EnemyPassiveGraphics>(passiveTemplate, holder)->Setup(sprite, name, tooltipText);
}

REGISTER_QML_TYPES(EnemyTooltipTransformationGraphics, EnemyPassiveGraphics, EnemyPassiveHolderGraphics);

}  // namespace vellmoor
