#pragma once

namespace vellmoor {

// How far start-up has come, for the views that say so.
struct StartupState {
    // Set once every service has been made, as loading's last step.
    static inline bool IsInitialized = false;
};

}  // namespace vellmoor
