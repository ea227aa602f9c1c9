#pragma once

#include "platform/scene/view.h"
#include "platform/text/label.h"

namespace vellmoor {

// The tutorial's picture of a dressed hero: what the worn items add to attack, defense and health, as they stand.
class GearBonusGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, attackLabel)
    VIEW_REF(Label, defenseLabel)
    VIEW_REF(Label, healthLabel)

private:
    void OnCreate() override;
    Routine ShowBonuses();
};

}  // namespace vellmoor
