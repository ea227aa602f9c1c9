#pragma once

#include "platform/text/label.h"
#include "ui/widgets/hud_widgets.h"

namespace vellmoor {

// The loading screen, where the running game begins. A failure leaves it up, with the error in the log.
class GameInitializationGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(ProgressBarUpdater, progressBarUpdater)
    VIEW_REF(Label, debugLoadingText)
    VIEW_REF(Label, failureText)

    Task<> InitializeGame();
    // The first half of InitializeGame: runs start-up and counts the launch.
    Task<> LoadServices();

private:
    static Task<> OpenFirstScreen();
};

}  // namespace vellmoor
