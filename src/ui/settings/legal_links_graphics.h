#pragma once

#include "ui/kit/button.h"

namespace vellmoor {

// The links to the terms of service and the privacy policy. One that leads nowhere is hidden.
class LegalLinksGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, termsButton)
    VIEW_REF(Button, privacyButton)

private:
    void OnCreate() override;
};

}  // namespace vellmoor
