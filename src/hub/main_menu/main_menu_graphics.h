#pragma once

#include "ui/kit/button.h"

namespace vellmoor {

// The title screen.
class MainMenuGraphics : public View {
    Q_OBJECT

public:
    // Replaces the current screen and every popup, unless it is the current screen.
    static Task<> Open();
    static bool IsOpen();

    VIEW_REF(Button, nextScreenButton)
    VIEW_REF(Button, settingsButton)

private:
    void OnCreate() override;
    void OnStart() override;
    Routine StartupQueueRoutine();
    Routine Play();

    bool isFirstRun_ = false;
    RoutineHandle leaving_;
};

}  // namespace vellmoor
