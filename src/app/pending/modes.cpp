/*
 * Provides a progression track on which nothing is unlocked, raises alerts or adds stats, and mode
 * screens that open nothing. Each factory makes a new object per call, and the objects hold no
 * state, so their methods may be called in any order.
 */
#include "app/pending/stand_ins.h"
#include "modes/i_progression_track_service.h"
#include "modes/mode_screens.h"

namespace vellmoor {

template <>
Ref<IProgressionTrackService> StandInFor() {
    struct Idle : IProgressionTrackService {
        Task<> Setup() override { return {}; }
        Task<bool> IsCharacterTrackUnlocked(Character) override { return {}; }
        bool IsSelectedCharacterTrackUnlocked() const override { return false; }
        bool HasAlerts() const override { return false; }
        Task<StatValuesPerAttribute> GetStatsIncrement(Character) override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IModeScreens> StandInFor() {
    struct Idle : IModeScreens {
        Task<> OpenChaosChallenge() override { return {}; }
        Task<> OpenProgressionTrack() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
