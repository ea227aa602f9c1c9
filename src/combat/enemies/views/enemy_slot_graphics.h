#pragma once

#include <array>

#include "combat/enemies/enemy_types.h"
#include "platform/scene/view.h"

namespace vellmoor {

// One of the three places where an enemy stands, as its child. It has no size: it is the spot between the feet.
// Declare the centre slot last, so that its enemy is in front.
class EnemySlotGraphics : public View {
    Q_OBJECT

public:
    void Setup(EnemyDirection slotPosition, EnemySlotGraphics* leftSlot, EnemySlotGraphics* rightSlot) {
        SlotPosition = slotPosition;
        IsFocused = slotPosition == EnemyDirection::Center;
        Neighbours = {leftSlot, rightSlot};
    }

    bool IsFocused = false;
    EnemyDirection SlotPosition = EnemyDirection::Center;
    // Indexed by EnemyDirection::Left and Right. The slots form a ring.
    std::array<EnemySlotGraphics*, 2> Neighbours{};
};

}  // namespace vellmoor
