#pragma once

#include "inventory/equipment.h"
#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace vellmoor {

// Who is looking at an item, for telling whether it is theirs to wear.
struct EquipmentBlockCheckData {
    Character Character = Character::None;
    int CharacterWorldHighScore = 0;
};

namespace EquipmentBlockChecker {
// True for an item that belongs to another hero; the high score takes no part.
bool IsBlocked(const Equipment& equipment, const EquipmentBlockCheckData& data);
}  // namespace EquipmentBlockChecker

// The hero a screen of items is for, read once when the screen opens and handed on to the next; held by Ref.
class CharacterCache : public Shared {
public:
    bool IsSetup = false;
    vellmoor::Character Character = Character::None;
    int WorldHighscore = 0;
    EquipmentBlockCheckData BlockCheckData;

    // The selected hero and the world of its best run.
    Task<> Setup();
};

}  // namespace vellmoor
