#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// The loading screen, where the running game begins: it runs start-up, counts the launch and opens the first screen.
class GameInitializationGraphics : public View {
    Q_OBJECT

public:
    // Completes when the first screen is open. A failure leaves the loading screen up.
    Task<> Started() const { return started_; }

private:
    void OnCreate() override;
    Task<> InitializeGame();

    Task<> started_;
};

}  // namespace vellmoor
