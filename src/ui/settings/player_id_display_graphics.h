#pragma once

#include "ui/kit/button.h"

namespace vellmoor {

// The player's id, which a tap copies, and the game's version. It may appear before the services it asks.
class PlayerIdDisplayGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, playerIdLabel)
    VIEW_REF(Button, playerIdButton)
    VIEW_REF(Label, gameVersionLabel)

    // Refreshes both.
    void Setup();

private:
    void OnCreate() override;
    Routine FollowSignIn();
    Routine RefreshId();
    Routine RefreshVersion();
    void CopyId();

    QString playerId_;
};

}  // namespace vellmoor
