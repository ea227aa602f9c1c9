#include "run/training/popup_training_card_event_graphics.h"

#include <cmath>

#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/logging/i_logger.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "economy/i_energy_service.h"
#include "run/events/event_popup_graphics.h"
#include "run/i_progression_manager.h"
#include "run/training/training_event_card_logic.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

constexpr auto kFlag = CoroutineFlag::TrainingCardEvent;
constexpr double kSpeechSeconds = 2;

}  // namespace

Task<> PopupTrainingCardEventGraphics::Open(std::function<void()> closeAction) {
    if (!co_await Get<IProgressionManager>()->IsTrainingCardEventUnlocked()) co_return closeAction();

    co_await Get<IEnergyService>()->UnlockEnergyWallet();
    const Ref<TrainingEventCardLogic> logic = co_await TrainingEventCardLogic::Create();
    co_await Push<PopupTrainingCardEventGraphics>(Screens::TrainingCardsPopup, [=](auto& popup) {
        popup.closeAction_ = closeAction;
        popup.logic_ = logic;
    });
}

void PopupTrainingCardEventGraphics::AwakeFirstSetup() {
    cardPackGraphics->OnSkipPack.Subscribe(this, [this] { Start(StartAdventure()); });
    cardPackGraphics->OnOpenPack.Subscribe(this, [this] { Run(OnOpenPack()); });
    refreshButtonHC->OnClick.Subscribe(this, [this] { Run(RefreshCards()); });
    startRunButton->OnClick.Subscribe(this, [this] { Start(StartAdventure()); });
    for (TrainingCardEventSlot* slot : defaultCardSlots) {
        slot->takeCardButton->OnClick.Subscribe(this, [this, slot] { Run(TakeCard(slot)); });
    }
    for (int index = 0; index < std::ssize(selectedCardSlots); ++index) {
        selectedCardSlots[index]->setVisible(index < TakeLimit());
    }
    UpdateLabels();
}

// These end with the shop, and the touch blocks that they hold end with them.
RoutineHandle PopupTrainingCardEventGraphics::Run(Routine routine) {
    return StartCoroutine(kFlag, std::move(routine), this);
}

int PopupTrainingCardEventGraphics::TakeLimit() const {
    return std::min(logic_->GetTakeCardLimit(), static_cast<int>(selectedCardSlots.size()));
}

Routine PopupTrainingCardEventGraphics::OnOpenPack() {
    const TouchBlockedScope blocked("opening the imp's pack");
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Start(StartAdventure()); });
    Say("event_blessing_intro_successful");
    co_await shopTimeline->PlayAndWait("in");
    co_await DealCards();
}

Routine PopupTrainingCardEventGraphics::DealCards() {
    const CardConfigs offer = co_await logic_->GetAvailableCards(GetCurrentRunWorld(*Get<IProgressionManager>()),
                                                                 logic_->GetRegularCardOfferedNumber(), cachedCards_);
    std::vector<Routine> deals;
    for (std::size_t index = 0; index < std::min(offer.size(), defaultCardSlots.size()); ++index) {
        deals.push_back(defaultCardSlots[index]->ShowCard(std::make_shared<Card>(offer[index])));
    }
    co_await RunCoroutines(kFlag, std::move(deals), true, this);
}

Routine PopupTrainingCardEventGraphics::HideCards() {
    std::vector<Routine> hides;
    for (TrainingCardEventSlot* slot : defaultCardSlots) hides.push_back(slot->HideCard());
    return RunCoroutines(kFlag, std::move(hides), true, this);
}

Routine PopupTrainingCardEventGraphics::TakeCard(TrainingCardEventSlot* slot) {
    if (!CanTakeMore()) co_return;
    const TouchBlockedScope blocked("taking a card");
    const Ref<Card> card = slot->card->Card;
    selectedCardSlots[cachedCards_.size()]->Setup(card);
    cachedCards_.push_back(card->Config);

    // With a card in it, the run is one to continue. Otherwise its saved deck would pass to the next new run.
    const Ref<Deck> deck = Get<CombatPlayerCharacter>()->Deck;
    deck->AddCard(card);
    Get<IProgressionManager>()->UpdateIsRunActive(true);
    SaveRunDeck(*deck);

    PlaySfx(SoundNames::CARDSPICKED3);
    Run(impCharacter->PlayChooseCardAnimation());
    Say("event_blessing_speech2");
    UpdateLabels();
    co_await (CanTakeMore() ? slot->HideCard() : HideCards());
}

Routine PopupTrainingCardEventGraphics::RefreshCards() {
    if (!logic_->CanRefreshByHC()) co_return;
    Run(impCharacter->PlayChooseCardAnimation());
    const int price = logic_->HCRefreshCost();
    if (const double lacking = price - Get<ICredits>()->GetCreditValue(Credits::HardCurrency); lacking > 0) {
        Get<IGlobalHud>()->HideAllWallets();
        StoreScreens::OpenHardCurrency(static_cast<int>(std::ceil(lacking)), {},
                                       PopupTrainingCardPackGraphics::SetupWallets,
                                       PurchaseOfferLocation::CardBoosterRefresh);
        co_return;
    }

    const TouchBlockedScope blocked("refreshing the offer");
    Get<ICurrencyTracker>()->SubtractHardCurrency(price, AnalyticsCurrencySink::TrainingCardRefresh);
    logic_->RefreshByHC();
    try {
        co_await PlaySfx(SoundNames::CARDREFRESH);
        co_await PlaySfx(SoundNames::MERGE);
    } catch (const Error&) {
        // The new offer comes all the same, only in silence.
        LogWarning(LoggerTags::Audio,
                   QString("Failed To reproduce sounds ") + SoundNames::CARDREFRESH + " and " + SoundNames::MERGE);
    }
    co_await HideCards();
    co_await DealCards();
    UpdateLabels();
}

void PopupTrainingCardEventGraphics::UpdateLabels() {
    chosenCardsLabel->SetText(QString("%1/%2").arg(cachedCards_.size()).arg(TakeLimit()));
    remainingTries->SetKey("event_blessing_tries", logic_->GetRemainingHCRefresh());
    if (logic_->CanRefreshByHC()) refreshCost->SetText(QString::number(logic_->HCRefreshCost()));
    refreshButtonHC->SetInteractable(logic_->CanRefreshByHC() && CanTakeMore());
}

void PopupTrainingCardEventGraphics::Say(const QString& key) {
    speech_.Stop();
    speech_ = Run(TimedSpeech(key));
}

Routine PopupTrainingCardEventGraphics::TimedSpeech(QString key) {
    impBalloon->SetKey(key);
    co_await RealSeconds(kSpeechSeconds);
    impBalloon->SetKey("event_blessing_speech1", TakeLimit());
}

Routine PopupTrainingCardEventGraphics::StartAdventure() {
    if (std::exchange(isStartingAdventure_, true)) co_return;
    const TouchBlockedScope blocked("leaving the imp");
    StopCoroutine(kFlag);
    shopTimeline->Play("out");
    impCharacter->PlayOutAnimation();
    co_await RealSeconds(closeDelay / 1000.0);

    if (!cachedCards_.empty()) {
        const BattlePiles piles = Get<ICombatInitializer>()->SetupPlayerDeck();
        co_await piles.draw->Shuffle();
        Get<ICardManager>()->SetPlayerDeck(piles.draw);
        Get<ICardManager>()->SetPlayerDiscard(piles.discard);
    }
    Close();
}

// The run goes on as the shop closes: its first battle is set up beneath it, and the shop leaves a frame later.
Routine PopupTrainingCardEventGraphics::BeforeCloseRoutine() {
    if (const auto closeAction = std::exchange(closeAction_, nullptr)) closeAction();
    co_await NextFrame();
}

void PopupTrainingCardEventGraphics::OnDestroy() {
    StopCoroutine(kFlag);
    if (const auto hud = GameServices::GetService<IGlobalHud>()) hud->HideAllWallets();
}

REGISTER_QML_TYPES(PopupTrainingCardEventGraphics);

}  // namespace vellmoor
