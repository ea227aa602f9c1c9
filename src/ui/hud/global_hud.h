#pragma once

#include "ui/hud/currency_holder_graphics.h"
#include "ui/hud/fly_in_spawners.h"
#include "ui/hud/hero_shortcut_graphics.h"
#include "ui/hud/i_global_hud.h"
#include "ui/kit/button.h"

namespace vellmoor {

// One wallet of the HUD, shown and hidden as a whole. In QML it is `HudWallet`.
class WalletSetup : public View {
    Q_OBJECT

public:
    VIEW_REF(CurrencyHolderGraphics, holderGraphics)
    VIEW_REF(CurrencyToHolderSpawnerGraphics, spawner)
    // Where tokens land.
    VIEW_REF(QQuickItem, target)
    // Covers the wallet and shows its plus while it leads to the store.
    VIEW_OPTIONAL_REF(Button, storeButton)
    // The name of the StoreAnchor of the section that sells the credit.
    VIEW_VALUE(QString, storeSection, "None")

    void SetLeadsToStore(bool leadsToStore);
    bool LeadsToStore() const { return leadsToStore_; }
    // Shows the plus where the wallet leads to the store and nothing stands in the way.
    void ShowStoreButton(bool isAllowed);

private:
    void OnCreate() override;

    bool leadsToStore_ = false;
};

// The root of the HUD's canvas.
class GlobalHudElementsGraphics : public View {
    Q_OBJECT

public:
    VIEW_LIST(WalletSetup, walletSetups)
    VIEW_REF(QQuickItem, centerPositionReference)
    VIEW_REF(HeroShortcutGraphics, heroSelectionButton)

    // Keeps the wallets in front of the popups that are open now, and behind later ones.
    void RaiseWallets();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    int popupsBehind_ = 0;
};

class GlobalHud : public IGlobalHud {
public:
    // The QML file of the bar.
    static constexpr auto kCanvas = "GlobalHudCanvas";

    GlobalHud();

    void HideAllElements() override;
    void ShowCharacterButton() override;
    void HideCharacterButton() override { canvas_->heroSelectionButton->setVisible(false); }
    void ForceCheckCharacterButtonAlert() override { canvas_->heroSelectionButton->ForceSetupAlert(); }

    bool HasWallet(Credits credit) const override { return FindWallet(credit) != nullptr; }
    void SetupWallets(const std::vector<WalletDisplayData>& wallets) override;
    void TryShowWallet(Credits credit) override;
    void HideWallet(Credits credit) override;
    void HideAllWallets() override;
    void SetWalletAutoUpdate(Credits credit, bool shouldAutoUpdate) override;
    bool IsWalletAutoUpdate(Credits credit) const override;
    void SyncWalletAmount(Credits credit) override;
    bool IsWalletShown(Credits credit) const override;
    std::vector<WalletDisplayData> GetShownWallets() const override;
    void GiveBackWallets(const std::vector<WalletDisplayData>& shown) override;
    Task<> AnimateCurrencyToWallet(Credits credit, int amount, std::optional<QPointF> originPosition) override;

private:
    WalletSetup* FindWallet(Credits credit) const;
    // Logs an error when there is none.
    WalletSetup* GetWalletSetup(Credits credit) const;

    Ref<GlobalHudElementsGraphics> canvas_;
};

}  // namespace vellmoor
