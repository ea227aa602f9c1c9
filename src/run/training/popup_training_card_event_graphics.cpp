/*
 * Runs the card shop that can come before a run: a pack is opened, an offer is dealt, and the
 * player takes cards into the deck, buys new offers or leaves. Open decides whether the shop
 * appears and restores an interrupted visit, and SaveVisit writes the visit into the run after
 * each change so that it can be resumed. The shop's routines run under one coroutine flag.
 * StartAdventure stops that flag, clears the saved visit, rebuilds the battle piles if cards were
 * taken and closes the popup.
 */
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
#include "storage/writes_together.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

constexpr auto kFlag = CoroutineFlag::TrainingCardEvent;
constexpr double kSpeechSeconds = 2;

// Splitting an empty string would give a list holding one empty name, hence the check. The names
// are joined with the same semicolon, so an asset name must not contain one.
QStringList NamesIn(const QString& joined) {
    return joined.isEmpty() ? QStringList{} : joined.split(u';');
}

QString Joined(const CardConfigs& cards) {
    QStringList names;
    for (const Ref<CardConfig>& card : cards) names << card->AssetName();
    return names.join(u';');
}

}  // namespace

Task<> PopupTrainingCardEventGraphics::Open(std::function<void()> closeAction) {
    const auto progression = Get<IProgressionManager>();
    // A copy, so the visit is restored as it was found here even if the run changes during the
    // awaits. An interrupted visit is reopened without asking whether the event is unlocked;
    // otherwise a locked event goes straight to closeAction.
    const ProgressionDao left = CurrentModeRun(*progression);
    if (!left.IsInTrainingShop && !co_await progression->IsTrainingCardEventUnlocked()) co_return closeAction();

    co_await Get<IEnergyService>()->UnlockEnergyWallet();
    const Ref<TrainingEventCardLogic> logic = co_await TrainingEventCardLogic::Create();
    CardConfigs taken;
    if (left.IsInTrainingShop) {
        const int world = GetCurrentRunWorld(*progression);
        taken = co_await logic->CardsNamed(world, NamesIn(left.CurrentTrainingShopTaken));
        // The saved offer is handed to the logic, not to the popup: offer_ stays empty until
        // DealCards draws it.
        logic->Resume(world, co_await logic->CardsNamed(world, NamesIn(left.CurrentTrainingShopOffer)),
                      left.CurrentTrainingShopRefreshes);
    }
    co_await Push<PopupTrainingCardEventGraphics>(Screens::TrainingCardsPopup, [=](auto& popup) {
        // AwakeFirstSetup reads logic_ and cachedCards_, so these fields have to be filled before
        // it runs.
        popup.closeAction_ = closeAction;
        popup.logic_ = logic;
        popup.isReturning_ = left.IsInTrainingShop;
        popup.takenPlaces_ = left.CurrentTrainingShopTakenPlaces;
        popup.cachedCards_ = taken;
        if (popup.isReturning_) popup.cardPackGraphics->ShowAsOpened();
    });
}

void PopupTrainingCardEventGraphics::AwakeFirstSetup() {
    // Leaving goes through Start and not Run: StartAdventure stops everything under kFlag and
    // would otherwise stop itself.
    cardPackGraphics->OnSkipPack.Subscribe(this, [this] { Start(StartAdventure()); });
    // Raised in the write that spends the pack's energy, which the shop, saved with the run, joins.
    cardPackGraphics->OnOpenPack.Subscribe(this, [this] {
        SaveVisit();
        Run(OnOpenPack());
    });
    refreshButtonHC->OnClick.Subscribe(this, [this] { Run(RefreshCards()); });
    startRunButton->OnClick.Subscribe(this, [this] { Start(StartAdventure()); });
    for (TrainingCardEventSlot* slot : defaultCardSlots) {
        slot->takeCardButton->OnClick.Subscribe(this, [this, slot] { Run(TakeCard(slot)); });
    }
    // Slots beyond the limit are hidden: with a limit of 2 and three slots, only the first two
    // show.
    for (int index = 0; index < std::ssize(selectedCardSlots); ++index) {
        selectedCardSlots[index]->setVisible(index < TakeLimit());
    }
    for (std::size_t index = 0; index < std::min(cachedCards_.size(), selectedCardSlots.size()); ++index) {
        selectedCardSlots[index]->Setup(std::make_shared<Card>(cachedCards_[index]));
    }
    UpdateLabels();
}

void PopupTrainingCardEventGraphics::PostOpenAnimationSetup() {
    // A returning player has already paid for the pack, so its opening is skipped. SaveVisit is
    // skipped too, because offer_ is still empty here and saving would overwrite the stored offer.
    if (isReturning_) Run(OnOpenPack());
}

void PopupTrainingCardEventGraphics::SaveVisit() {
    const auto progression = Get<IProgressionManager>();
    ProgressionDao& run = CurrentModeRun(*progression);
    run.IsInTrainingShop = true;
    run.CurrentTrainingShopOffer = Joined(offer_);
    run.CurrentTrainingShopTakenPlaces = takenPlaces_;
    run.CurrentTrainingShopTaken = Joined(cachedCards_);
    run.CurrentTrainingShopRefreshes = logic_->GetHCRefreshesBought();
    // With the pack open, the run is one to continue. Otherwise its saved deck would pass to the next new run.
    progression->UpdateIsRunActive(true);
    SaveRunDeck(*Get<CombatPlayerCharacter>()->Deck);
}

void PopupTrainingCardEventGraphics::LeaveVisit() {
    const auto progression = Get<IProgressionManager>();
    ProgressionDao& run = CurrentModeRun(*progression);
    // A skipped pack never saved a visit, so there may be nothing to clear.
    if (!run.IsInTrainingShop) return;
    run.LeaveTrainingShop();
    progression->UpdateCurrentModeProgressionDaoFromCache();
}

// These end with the shop, and the touch blocks that they hold end with them.
RoutineHandle PopupTrainingCardEventGraphics::Run(Routine routine) {
    return StartCoroutine(kFlag, std::move(routine), this);
}

// Capped by the slots there are to show the cards, which keeps the index in TakeCard within range:
// a limit of 4 with three slots gives 3.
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

Task<CardConfigs> PopupTrainingCardEventGraphics::DrawOffer() {
    return logic_->GetAvailableCards(GetCurrentRunWorld(*Get<IProgressionManager>()),
                                     logic_->GetRegularCardOfferedNumber(), cachedCards_);
}

// The offer is saved before it shows, so that a run continued from here finds the same cards.
Routine PopupTrainingCardEventGraphics::DealCards() {
    offer_ = co_await DrawOffer();
    SaveVisit();
    co_await ShowOffer();
}

Routine PopupTrainingCardEventGraphics::ShowOffer() {
    std::vector<Routine> deals;
    for (std::size_t index = 0; CanTakeMore() && index < std::min(offer_.size(), defaultCardSlots.size()); ++index) {
        // Each bit of takenPlaces_ stands for one place in the offer. With the value 5, binary
        // 101, places 0 and 2 stay empty and only place 1 is dealt.
        if (takenPlaces_ & (1 << index)) continue;
        deals.push_back(defaultCardSlots[index]->ShowCard(std::make_shared<Card>(offer_[index])));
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
    // The number of cards taken so far is also the index of the next free slot, so this has to
    // come before the push below.
    selectedCardSlots[cachedCards_.size()]->Setup(card);
    cachedCards_.push_back(card->Config);
    // Marks the place and not the card: taking from the third slot sets bit 2, so 1 becomes 1 + 4
    // = 5. A resumed visit then leaves that place empty.
    takenPlaces_ |= 1 << std::ranges::distance(defaultCardSlots.begin(), std::ranges::find(defaultCardSlots, slot));
    // The card joins the deck in the write that counts it taken.
    Get<CombatPlayerCharacter>()->Deck->AddCard(card);
    SaveVisit();

    PlaySfx(SoundNames::CARDSPICKED3);
    Run(impCharacter->PlayChooseCardAnimation());
    Say("event_blessing_speech2");
    UpdateLabels();
    // The last permitted card clears the whole offer; before that only the slot it came from is
    // emptied.
    co_await (CanTakeMore() ? slot->HideCard() : HideCards());
}

Routine PopupTrainingCardEventGraphics::RefreshCards() {
    if (!logic_->CanRefreshByHC()) co_return;
    Run(impCharacter->PlayChooseCardAnimation());
    // Kept in a local so that the amount checked against the wallet is the amount charged later,
    // whatever RefreshByHC does to the cost.
    const int price = logic_->HCRefreshCost();
    // The shortfall is rounded up so that the store is asked for enough: a price of 30 with 12.5
    // in the wallet lacks 17.5 and asks for 18. Returning here leaves the offer, the refresh count
    // and the wallet as they were.
    if (const double lacking = price - Get<ICredits>()->GetCreditValue(Credits::HardCurrency); lacking > 0) {
        Get<IGlobalHud>()->HideAllWallets();
        StoreScreens::OpenHardCurrency(static_cast<int>(std::ceil(lacking)), {},
                                       PopupTrainingCardPackGraphics::SetupWallets,
                                       PurchaseOfferLocation::CardBoosterRefresh);
        co_return;
    }

    const TouchBlockedScope blocked("refreshing the offer");
    logic_->RefreshByHC();
    // Drawn into a local before the joint write begins, so nothing is awaited inside that write
    // and offer_ changes only together with the payment.
    const CardConfigs offer = co_await DrawOffer();
    {
        // The crystals and the offer that they buy are saved in one write: a kill keeps both or neither.
        const WritesTogether together;
        Get<ICurrencyTracker>()->SubtractHardCurrency(price, AnalyticsCurrencySink::TrainingCardRefresh);
        offer_ = offer;
        // The bits refer to places in the old offer and would leave gaps in the new one. Cards
        // already taken stay in cachedCards_ and still count towards the limit.
        takenPlaces_ = 0;
        SaveVisit();
    }
    try {
        co_await PlaySfx(SoundNames::CARDREFRESH);
        co_await PlaySfx(SoundNames::MERGE);
    } catch (const Error&) {
        // The new offer comes all the same, only in silence.
        LogWarning(LoggerTags::Audio,
                   QString("Failed To reproduce sounds ") + SoundNames::CARDREFRESH + " and " + SoundNames::MERGE);
    }
    // The new offer is already saved by now, so an interruption during the animations resumes with
    // the cards that were paid for.
    co_await HideCards();
    co_await ShowOffer();
    UpdateLabels();
}

void PopupTrainingCardEventGraphics::UpdateLabels() {
    chosenCardsLabel->SetText(QString("%1/%2").arg(cachedCards_.size()).arg(TakeLimit()));
    remainingTries->SetKey("event_blessing_tries", logic_->GetRemainingHCRefresh());
    // The cost keeps its last text when no further refresh can be bought; the button is disabled
    // in that case.
    if (logic_->CanRefreshByHC()) refreshCost->SetText(QString::number(logic_->HCRefreshCost()));
    refreshButtonHC->SetInteractable(logic_->CanRefreshByHC() && CanTakeMore());
}

void PopupTrainingCardEventGraphics::Say(const QString& key) {
    // An earlier speech still waiting would put the standing text back too soon: a line said one
    // second after another would vanish after one second instead of two.
    speech_.Stop();
    speech_ = Run(TimedSpeech(key));
}

// The key is taken by value because the coroutine may outlive the string its caller passed.
Routine PopupTrainingCardEventGraphics::TimedSpeech(QString key) {
    impBalloon->SetKey(key);
    co_await RealSeconds(kSpeechSeconds);
    impBalloon->SetKey("event_blessing_speech1", TakeLimit());
}

Routine PopupTrainingCardEventGraphics::StartAdventure() {
    // The skip, start and back buttons all lead here, so only the first call goes through.
    if (std::exchange(isStartingAdventure_, true)) co_return;
    // Taken before the other routines are stopped, so that touches stay blocked while their own
    // blocks are released.
    const TouchBlockedScope blocked("leaving the imp");
    // Has to come before LeaveVisit: a refresh or deal still waiting for its cards would otherwise
    // call SaveVisit afterwards and mark the run as being in the shop again.
    StopCoroutine(kFlag);
    LeaveVisit();
    shopTimeline->Play("out");
    impCharacter->PlayOutAnimation();
    // closeDelay is in milliseconds: 600 waits 0.6 seconds.
    co_await RealSeconds(closeDelay / 1000.0);

    // Cards taken here joined the deck, so the piles are built anew from it and shuffled before
    // the card manager gets them. Without any taken card the existing piles stay.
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
    // Emptying the member as it is read means the action runs at most once.
    if (const auto closeAction = std::exchange(closeAction_, nullptr)) closeAction();
    co_await NextFrame();
}

void PopupTrainingCardEventGraphics::OnDestroy() {
    // The routines under the flag use this popup's members, so none may go on after it is
    // destroyed.
    StopCoroutine(kFlag);
    // The HUD may already be gone at this point, hence the lookup with a null check.
    if (const auto hud = GameServices::GetService<IGlobalHud>()) hud->HideAllWallets();
}

REGISTER_QML_TYPES(PopupTrainingCardEventGraphics);

}  // namespace vellmoor
