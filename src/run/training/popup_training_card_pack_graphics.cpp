/*
 * Runs the step before the card shop: the player pays energy to open the sealed pack or passes it
 * by, and the listeners of OnOpenPack or OnSkipPack hear which. hasChoseOption_ is set by
 * whichever of the two comes first and is not cleared again here. The handlers check it, so late
 * clicks and wallet events do nothing. A shop that is being resumed sets it through ShowAsOpened
 * before the panel opens, which leaves the whole offer out.
 */
#include "run/training/popup_training_card_pack_graphics.h"

#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "economy/i_energy_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "storage/writes_together.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

constexpr auto kSink = AnalyticsCurrencySink::TrainingCardRefill;

bool HasEnoughEnergy() {
    return Get<ICredits>()->GetCreditValue(Credits::Energy) >= Get<IEnergyService>()->GetCardPackEnergyCost();
}

}  // namespace

void PopupTrainingCardPackGraphics::SetupWallets() {
    Get<IGlobalHud>()->SetupWallets({{Credits::HardCurrency}, {Credits::Energy}});
}

void PopupTrainingCardPackGraphics::PostOpenAnimationSetup() {
    // Returning here leaves the buttons and the wallet events unsubscribed, so a pack that was
    // already opened raises neither OnOpenPack nor OnSkipPack.
    if (hasChoseOption_) {
        packTimeline->Play("skip");
        SetupWallets();
        StartCoroutine(CoroutineFlag::TrainingCardEvent, impCharacter->PlayInAnimation(), this);
        return;
    }
    const auto energy = Get<IEnergyService>();
    TryToUnlockCardPack();
    // Subscribed before SyncRefill, so that a refill found by the sync reaches the buttons. The
    // direct call above gives them a state even if no event follows.
    energy->OnRefillSync.Subscribe(this, &PopupTrainingCardPackGraphics::TryToUnlockCardPack);
    Get<ICredits>()->CreditChangedEvent.Subscribe(this, [this] { TryToUnlockCardPack(); });
    energy->SyncRefill();
    SetupWallets();

    openPackButton->SetCaptionKey("event_blessing_open", energy->GetCardPackEnergyCost());
    buyEnergyRefillButton->SetCaptionKey("event_blessing_refill", energy->GetRefillCost());
    openPackButton->OnClick.Subscribe(this, &PopupTrainingCardPackGraphics::OpenCardPack);
    buyEnergyRefillButton->OnClick.Subscribe(this, &PopupTrainingCardPackGraphics::BuyEnergyRefill);
    skipPackButton->OnClick.Subscribe(this, &PopupTrainingCardPackGraphics::SkipPackOpening);
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { SkipPackOpening(); });
    StartCoroutine(CoroutineFlag::TrainingCardEvent, impCharacter->PlayInAnimation(), this);
}

// Reads the wallet itself: asking the energy service would sync, and every sync calls this.
void PopupTrainingCardPackGraphics::TryToUnlockCardPack() {
    // The wallet can still change after the choice, as when the pack itself is paid for. Without
    // this check such a change could bring a button back.
    if (hasChoseOption_) return;
    const bool canOpen = HasEnoughEnergy();
    balloonTextLocalize->SetKey(canOpen ? "event_blessing_intro_speech" : "event_blessing_intro_offer");
    openPackButton->setVisible(canOpen);
    buyEnergyRefillButton->setVisible(!canOpen);
}

void PopupTrainingCardPackGraphics::OpenCardPack() {
    // The energy test must come first: when it fails, hasChoseOption_ stays false and the player
    // can still buy a refill or skip. When it passes, the flag is set before any energy is taken,
    // so a second click cannot pay twice.
    if (!HasEnoughEnergy() || std::exchange(hasChoseOption_, true)) return;
    packTimeline->Play("open");
    StartCoroutine(CoroutineFlag::TrainingCardEvent, impCharacter->PlayChooseCardAnimation(), this);
    const auto energy = Get<IEnergyService>();
    {
        // The energy and the shop that it opens, which the shop saves with the run as it opens, in one write: a kill
        // keeps both or neither.
        const WritesTogether together;
        energy->SubtractEnergy(energy->GetCardPackEnergyCost(), kSink);
        PlaySfx(SoundNames::CARDPACKOPENING);
        PlaySfx(SoundNames::TRAININGEVENTOPENING);
        Get<IScreenFlowController>()->PopBackButtonAction(this);
        OnOpenPack();
    }
    Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::OpenChaosPack);
}

void PopupTrainingCardPackGraphics::BuyEnergyRefill() {
    if (hasChoseOption_) return;
    Get<IEnergyService>()->BuyEnergyRefill(kSink, [self = RefTo(this)](bool isBought) {
        // The answer can arrive after the popup is gone. A purchase that fails leaves the choice
        // open and the buttons as they were.
        if (!isBought || self->IsDestroyed()) return;
        // The refill is spent on the pack at once; the shop has no more use for the energy.
        Get<IGlobalHud>()->HideWallet(Credits::Energy);
        self->OpenCardPack();
    });
}

void PopupTrainingCardPackGraphics::SkipPackOpening() {
    if (std::exchange(hasChoseOption_, true)) return;
    packTimeline->Play("skip");
    OnSkipPack();
}

REGISTER_QML_TYPES(PopupTrainingCardPackGraphics);

}  // namespace vellmoor
