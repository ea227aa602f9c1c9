/*
 * Drives the canvas of wallets and the hero button that stays above the screens. GlobalHud finds a
 * wallet by the name of its credit and passes the work to that wallet's holder, spawner or store
 * button. Showing a wallet or flying currency to it also calls RaiseWallets, which notes how many
 * popups are open; the canvas's late update then works out its z from that count, and shows or
 * hides the plus buttons.
 */
#include "ui/hud/global_hud.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "economy/i_energy_service.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/sorting.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

constexpr int kOverScreens = static_cast<int>(Sorting::HigherHud);

}  // namespace

void WalletSetup::OnCreate() {
    if (!storeButton) return;
    storeButton->setVisible(false);
    // The section is parsed at the click; a name that is no StoreAnchor opens the store with None.
    storeButton->OnClick.Subscribe(
        this, [this] { StoreScreens::OpenStore(ParseEnum<StoreAnchor>(storeSection).value_or(StoreAnchor::None)); });
}

void WalletSetup::SetLeadsToStore(bool leadsToStore) {
    // Stores what really holds, not what was asked for: without a button or a store screen
    // LeadsToStore() stays false, and GetShownWallets reports it so.
    leadsToStore_ = leadsToStore && storeButton && Get<IScreenFlowController>()->HasScreen(Screens::StoreScene);
    // Applied at once, so the plus does not wait for the next late update.
    ShowStoreButton(Get<IScreenFlowController>()->GetPopupCount() == 0);
}

void WalletSetup::ShowStoreButton(bool isAllowed) {
    if (storeButton) storeButton->setVisible(leadsToStore_ && isAllowed);
}

void GlobalHudElementsGraphics::OnCreate() {
    setZ(kOverScreens);
    // It leads to another screen, so it never rises over a popup.
    SetSortingOrder(heroSelectionButton, kOverScreens);
}

void GlobalHudElementsGraphics::RaiseWallets() {
    // Only notes the count; the z changes in the next OnLateUpdate. With no popup open this is 0,
    // which means the normal place above the screens.
    popupsBehind_ = Get<IScreenFlowController>()->GetPopupCount();
}

void GlobalHudElementsGraphics::OnLateUpdate() {
    const int popups = Get<IScreenFlowController>()->GetPopupCount();
    // A wallet's plus leads to another screen too: it is not offered over a popup.
    for (WalletSetup* wallet : walletSetups) wallet->ShowStoreButton(popups == 0);
    if (popupsBehind_ == 0) return setZ(kOverScreens);
    // A newer popup is open. The z stays as it was, so that popup can cover the wallets.
    if (popups > popupsBehind_) return;
    // The count has to follow popups as they close. Raised over 2, then one closes: it becomes 1,
    // so the next popup makes 2 > 1 and stays in front. Left at 2, it would let the wallets rise
    // over that new popup. At 0 the next update returns to the normal z.
    popupsBehind_ = popups;
    setZ(ScreenSorting::AboveOpenScenes());
}

GlobalHud::GlobalHud() : canvas_(Instantiate<GlobalHudElementsGraphics>(kCanvas, Stage::Root())) {}

void GlobalHud::HideAllElements() {
    HideAllWallets();
    HideCharacterButton();
}

void GlobalHud::ShowCharacterButton() {
    canvas_->heroSelectionButton->setVisible(true);
    canvas_->heroSelectionButton->UpdateVisuals();
}

void GlobalHud::SetupWallets(const std::vector<WalletDisplayData>& wallets) {
    // Hidden first, so that a wallet not in the list ends up hidden.
    HideAllWallets();
    for (const auto& [credit, autoUpdate, leadsToStore] : wallets) {
        TryShowWallet(credit);
        SetWalletAutoUpdate(credit, autoUpdate);
        // FindWallet, because SetWalletAutoUpdate has already logged a missing wallet.
        if (WalletSetup* wallet = FindWallet(credit)) wallet->SetLeadsToStore(leadsToStore);
    }
}

void GlobalHud::TryShowWallet(Credits credit) {
    // A locked energy wallet is an expected case, so it returns before the lookup and logs
    // nothing.
    if (credit == Credits::Energy && !Get<IEnergyService>()->IsEnergyWalletUnlocked()) return;
    if (WalletSetup* wallet = GetWalletSetup(credit)) {
        wallet->setVisible(true);
        canvas_->RaiseWallets();
    }
}

void GlobalHud::HideWallet(Credits credit) {
    if (WalletSetup* wallet = GetWalletSetup(credit)) wallet->setVisible(false);
}

void GlobalHud::HideAllWallets() {
    for (WalletSetup* wallet : canvas_->walletSetups) wallet->setVisible(false);
}

void GlobalHud::SetWalletAutoUpdate(Credits credit, bool shouldAutoUpdate) {
    if (WalletSetup* wallet = GetWalletSetup(credit)) wallet->holderGraphics->SetAutoUpdate(shouldAutoUpdate);
}

bool GlobalHud::IsWalletAutoUpdate(Credits credit) const {
    const WalletSetup* wallet = GetWalletSetup(credit);
    return wallet && wallet->holderGraphics->autoUpdate;
}

void GlobalHud::SyncWalletAmount(Credits credit) {
    if (WalletSetup* wallet = GetWalletSetup(credit)) wallet->holderGraphics->SyncAmount(EnumName(credit));
}

bool GlobalHud::IsWalletShown(Credits credit) const {
    const WalletSetup* wallet = GetWalletSetup(credit);
    return wallet && wallet->isVisible();
}

std::vector<WalletDisplayData> GlobalHud::GetShownWallets() const {
    std::vector<WalletDisplayData> shown;
    for (const WalletSetup* wallet : canvas_->walletSetups) {
        const auto credit = ParseEnum<Credits>(wallet->holderGraphics->currencyType);
        // A wallet whose currencyType names no credit is left out, as it could not be asked for
        // again.
        if (wallet->isVisible() && credit)
            shown.push_back({*credit, wallet->holderGraphics->autoUpdate, wallet->LeadsToStore()});
    }
    return shown;
}

void GlobalHud::GiveBackWallets(const std::vector<WalletDisplayData>& shown) {
    for (WalletSetup* wallet : canvas_->walletSetups) {
        // The projection wraps each type in an optional to compare it with the parse result. A
        // wallet with an unknown name parses to nullopt, matches no entry and is hidden.
        const auto entry = std::ranges::find(shown, ParseEnum<Credits>(wallet->holderGraphics->currencyType),
                                             [](const WalletDisplayData& data) { return std::optional(data.Type); });
        if (entry == shown.end()) {
            wallet->setVisible(false);
        } else {
            // Only a hidden wallet goes through TryShowWallet, since that also raises the canvas;
            // wallets that are already visible do not cause it to rise.
            if (!wallet->isVisible()) TryShowWallet(entry->Type);
            wallet->SetLeadsToStore(entry->LeadsToStore);
        }
    }
}

Task<> GlobalHud::AnimateCurrencyToWallet(Credits credit, int amount, std::optional<QPointF> originPosition) {
    WalletSetup* wallet = GetWalletSetup(credit);
    // The lookup has logged the error; the caller gets an empty task and no token flies.
    if (!wallet) return {};
    canvas_->RaiseWallets();
    // Must come before the launch, as tokens are placed at the spawner's centre.
    SetWorldPosition(wallet->spawner, originPosition.value_or(WorldPosition(canvas_->centerPositionReference)));
    return wallet->spawner->AnimateTokensToHolder(wallet->target, amount, [holder = wallet->holderGraphics](int share) {
        // A wallet that follows the balance has counted the amount already.
        if (!holder->autoUpdate) holder->IncrementCurrentAmount(share);
    });
}

WalletSetup* GlobalHud::FindWallet(Credits credit) const {
    for (WalletSetup* wallet : canvas_->walletSetups) {
        // Matches by name and stays silent when nothing fits, so HasWallet can ask without logging
        // an error.
        if (wallet->holderGraphics->currencyType == EnumName(credit)) return wallet;
    }
    return nullptr;
}

WalletSetup* GlobalHud::GetWalletSetup(Credits credit) const {
    WalletSetup* wallet = FindWallet(credit);
    if (!wallet) {
        LogError(LoggerTags::Currency,
                 QString("Credit %1 not supported. Setup was not found on setupLists").arg(EnumName(credit)));
    }
    return wallet;
}

REGISTER_QML_TYPES(WalletSetup, GlobalHudElementsGraphics);

}  // namespace vellmoor
