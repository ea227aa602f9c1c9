#include "app/pending/stand_ins.h"
#include "ui/hud/generic_reward_to_object_graphics.h"
#include "ui/hud/i_global_hud.h"

namespace vellmoor {

REGISTER_QML_TYPES(GenericRewardToObjectGraphics);

Task<> GenericRewardToObjectGraphics::SpawnAndAnimateGroupingByTarget(std::vector<CreditAmount>) {
    return {};
}

template <>
Ref<IGlobalHud> StandInFor() {
    struct Idle : IGlobalHud {
        bool HasWallet(Credits) const override { return false; }
        bool IsWalletShown(Credits) const override { return false; }
        bool IsWalletAutoUpdate(Credits) const override { return false; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
