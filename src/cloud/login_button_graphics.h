#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// The settings' sign-in button.
class LoginButtonGraphics : public View {
    Q_OBJECT

public:
    void Setup();
};

}  // namespace vellmoor
