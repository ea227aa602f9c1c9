/*
 * Supplies a global HUD that draws nothing and remembers nothing, along with a reward animation
 * that spawns no objects. Calls to show, hide or set up wallets are dropped, and the queries
 * answer false to match.
 */
#include "app/pending/stand_ins.h"
#include "ui/hud/generic_reward_to_object_graphics.h"
#include "ui/hud/i_global_hud.h"

namespace vellmoor {

REGISTER_QML_TYPES(GenericRewardToObjectGraphics);

// The amounts are dropped without being credited, so granting them has to happen elsewhere.
Task<> GenericRewardToObjectGraphics::SpawnAndAnimateGroupingByTarget(std::vector<CreditAmount>) {
    return {};
}

template <>
Ref<IGlobalHud> StandInFor() {
    struct Idle : IGlobalHud {
        void HideAllElements() override {}
        void ShowCharacterButton() override {}
        void HideCharacterButton() override {}
        void ForceCheckCharacterButtonAlert() override {}
        void SetupWallets(const std::vector<WalletDisplayData>&) override {}
        void TryShowWallet(Credits) override {}
        void HideWallet(Credits) override {}
        void HideAllWallets() override {}
        void SetWalletAutoUpdate(Credits, bool) override {}
        void SyncWalletAmount(Credits) override {}
        Task<> AnimateCurrencyToWallet(Credits, int, std::optional<QPointF>) override { return {}; }
        // False even for a wallet just passed to SetupWallets, so callers cannot rely on set-up to
        // make a wallet present.
        bool HasWallet(Credits) const override { return false; }
        bool IsWalletShown(Credits) const override { return false; }
        // Stays false after SetWalletAutoUpdate is called with true, as that setting is not
        // stored.
        bool IsWalletAutoUpdate(Credits) const override { return false; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
