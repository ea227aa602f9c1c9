#include "app/pending/stand_ins.h"
#include "modes/mode_screens.h"

namespace vellmoor {

template <>
Ref<IModeScreens> StandInFor() {
    struct Idle : IModeScreens {
        Task<> OpenChaosChallenge() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
