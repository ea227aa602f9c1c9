#pragma once

#include "cards/card_enums.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

namespace vellmoor {

// What a combo does when it is activated.
struct ComboBehaviour : Asset {
    virtual Routine Execute() const { return {}; }
    // Runs when the combo is interrupted.
    virtual void Teardown() const {}
    RECORD(ComboBehaviour)
};

// A hero's special power (docs/content/heroes.md).
struct ComboConfig : Asset {
    // Text keys.
    QString ComboName;
    QString Description;
    PictureRef Icon;
    // The card colours to play, in order.
    std::vector<CardType> Sequence;
    Ref<vellmoor::ComboBehaviour> ComboBehaviour;
    RECORD(ComboConfig, ComboName, Description, Icon, Sequence, ComboBehaviour)
};

}  // namespace vellmoor
