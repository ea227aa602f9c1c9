#pragma once

#include <QPointF>
#include <optional>
#include <vector>

#include "economy/credits.h"
#include "platform/async/task.h"

namespace vellmoor {

struct WalletDisplayData {
    Credits Type = Credits::None;
    // Whether the wallet follows the balance by itself.
    bool AutoUpdate = true;
    // Whether a tap on it opens the store at the section that sells its credit. Only the hub's screens lead there:
    // a run would be left behind.
    bool LeadsToStore = false;
};

// The wallets and the hero button, which outlast every screen. A wallet is drawn over whatever is open at the moment
// it is shown, so a popup that wants one asks for it once it has loaded.
class IGlobalHud : public Service {
public:
    virtual void HideAllElements() = 0;

    virtual void ShowCharacterButton() = 0;
    virtual void HideCharacterButton() = 0;
    virtual void ForceCheckCharacterButtonAlert() = 0;

    // For a credit without a wallet, the operations below log an error and do nothing.
    virtual bool HasWallet(Credits credit) const = 0;
    // Shows these and no others.
    virtual void SetupWallets(const std::vector<WalletDisplayData>& wallets) = 0;
    // The energy wallet stays hidden until it is unlocked.
    virtual void TryShowWallet(Credits credit) = 0;
    virtual void HideWallet(Credits credit) = 0;
    virtual void HideAllWallets() = 0;
    virtual void SetWalletAutoUpdate(Credits credit, bool shouldAutoUpdate) = 0;
    virtual bool IsWalletAutoUpdate(Credits credit) const = 0;
    // Only while the wallet updates itself.
    virtual void SyncWalletAmount(Credits credit) = 0;
    virtual bool IsWalletShown(Credits credit) const = 0;
    // The wallets shown now, each with where it leads, and showing those again in place of whatever shows then: what
    // a popup hides, its going gives back to the screen beneath. Auto-update flags stay as they are.
    virtual std::vector<WalletDisplayData> GetShownWallets() const = 0;
    virtual void GiveBackWallets(const std::vector<WalletDisplayData>& shown) = 0;
    // Flies tokens from a world position, or the centre; each adds its share to the number shown, so switch the
    // wallet's auto-update off before the currency is granted.
    virtual Task<> AnimateCurrencyToWallet(Credits credit, int amount,
                                           std::optional<QPointF> originPosition = std::nullopt) = 0;
};

}  // namespace vellmoor
