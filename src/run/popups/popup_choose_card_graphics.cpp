/*
 * Offers the cards of an opened pack and moves the run on once one is taken or the pack is
 * skipped. Open finds the pack's config and fixes the skip reward, DrawOffer fills the places, and
 * the buttons lead to TakeCard or Skip. Both pass through Choose, which lets a single choice
 * through, then change the progression, play their animation and close. AfterClosure starts the
 * next battle when the progression has finished updating. A pack left pending by an earlier
 * session enters through OfferPendingPack and takes the same path.
 */
#include "run/popups/popup_choose_card_graphics.h"

#include "analytics/analytics_event.h"
#include "cards/card_pack.h"
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "cards/views/deck_graphics.h"
#include "cards/views/list_cards.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "content/archives/required_asset.h"
#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/constants/analytics_constants.h"
#include "core/logging/i_logger.h"
#include "platform/animation/animator.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "run/popups/run_popup_parts.h"
#include "run/run_choice_events.h"
#include "storage/writes_together.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

namespace {

QString RunId() {
    return Get<IProgressionManager>()->GetCurrentRunProgression().AnalyticsRunId();
}

// Uses services only and no popup state, so it can go on after the popup is gone. It also serves
// Open when there is no pack to show.
Task<> GoOnOnceSaved() {
    const TouchBlockedScope blocked("leaving the card choice");
    // The choices start their progression update without awaiting it, so this is where the run
    // waits for it. Going on earlier could start the next battle in the middle of that update or
    // of a screen transition.
    co_await Until([] {
        return !Get<IScreenFlowController>()->IsInTransition() &&
               !Get<IProgressionManager>()->IsProgressionDaoUpdating();
    });
    Get<ICombatInitializer>()->NextCombat();
}

}  // namespace

Task<bool> PopupChooseCardGraphics::OfferPendingPack() {
    const ProgressionDao& run = Get<IProgressionManager>()->GetCurrentRunProgression();
    const auto rarity = ParseEnum<PackRarity>(run.CurrentPendingCardPack);
    // A stored value that names no rarity means that no pack is pending.
    if (!rarity) co_return false;
    co_await Open(*rarity, run.CurrentPendingCardPackCoins, run.CurrentPendingCardPackUpgraded,
                  run.CurrentPendingCardPackBattle);
    // Also true when no config matches the rarity. Open has then moved the run on itself, so the
    // caller must not do it again.
    co_return true;
}

Task<> PopupChooseCardGraphics::Open(PackRarity rarity, double coins, bool wasUpgraded, int wonBattleIndex) {
    const TouchBlockedScope blocked("opening a card pack");
    const auto packs = co_await BundleResources::LoadAllAssetsAsync<PackConfig>("pack-rarity");
    const auto pack = std::ranges::find(packs, rarity, &PackConfig::Rarity);
    if (pack == packs.end()) {
        LogError(LoggerTags::Combat, "There is no card pack of the rarity " + EnumName(rarity));
        // Without a popup there will be no AfterClosure, so the run is moved on from here instead
        // of stalling.
        co_return co_await GoOnOnceSaved();
    }
    co_await SendAnalytics<AnalyticsEventCardPackOpened>(rarity, wasUpgraded, wonBattleIndex);
    co_await Push<PopupChooseCardGraphics>(Screens::ChooseCardPopup, [=, config = *pack](auto& popup) {
        popup.openedPackConfig_ = config;
        // Worked out once, so the button's caption, the granted coins and the payout animation
        // show the same number.
        popup.skipReward_ = SkipReward(rarity, static_cast<float>(coins));
        popup.wonBattleIndex_ = wonBattleIndex;
    });
}

// The index is the rarity's value minus 1, so Common to Rare must be numbered 1 to 3 to match the
// factors. Rounding up pays at least 1 for any positive amount up to ten coins: 25 coins at the
// middle rarity give 2.5 * 1.5 = 3.75, so 4. Other rarities give nullopt, which Skip refuses.
std::optional<int> PopupChooseCardGraphics::SkipReward(PackRarity rarity, float coins) {
    constexpr std::array kFactors{1.0f, 1.5f, 2.0f};
    if (rarity < PackRarity::Common || rarity > PackRarity::Rare) return std::nullopt;
    return static_cast<int>(std::ceil(coins / 10 * kFactors[static_cast<int>(rarity) - 1]));
}

Routine PopupChooseCardGraphics::BeforeOpeningAnimation() {
    cardPackImage->setProperty("source", QString(openedPackConfig_->RarityIcon));
    skipButton->SetCaptionKey("choose_card_skip", skipReward_.value_or(0));
    // Awaited because the skip button's visibility below depends on how many cards were drawn.
    co_await DrawOffer();
    // A deck of the popup's own, apart from the player's, so that the pile can grow later than the
    // real deck does.
    deckGraphics->Setup(std::make_shared<Deck>(co_await Get<ICardManager>()->GetDeckCards()));
    const bool hasTakenBefore = co_await Get<ITutorialService>()->HasSeen(TutorialKey::SwordsmanSkipChooseCard);
    // The flag is set by TakeCard, so the button appears from the pack after the first taken card.
    // An empty offer shows it at once, as there is no card to take.
    skipButton->setVisible(hasTakenBefore || offeredCards_.empty());
    for (OfferedCardGraphics* place : places) place->animator->Play("deal");
    PlaySfx(SoundNames::RESHUFFLE);
}

// A place that the draw cannot fill stays hidden.
Routine PopupChooseCardGraphics::DrawOffer() {
    const CardPackOpenLogic logic(
        co_await LoadRequiredAsset<RewardableCardsPoolConfig>("cards/pool/neutral", "fallback"));
    const auto entries =
        logic.DrawRewardCardEntries(Get<IProgressionManager>()->GetCurrentPossibleRewards(), *openedPackConfig_);
    // The shorter list sets the limit: four entries for three places fill three, and two entries
    // leave the third place untouched.
    for (std::size_t index = 0; index < std::min(entries.size(), places.size()); ++index) {
        const Ref<CardConfig> config = co_await entries[index].LoadConfig();
        // The place and this list share one card object. The list keeps the order of the places,
        // which the skip event relies on for its card ids.
        offeredCards_.push_back(std::make_shared<Card>(config));
        places[index]->card->Setup(offeredCards_.back());
        places[index]->card->SetupCardGraphics(true);
        places[index]->setVisible(true);
        co_await SendAnalytics<AnalyticsEventCardOffered>(config, wonBattleIndex_);
    }
}

void PopupChooseCardGraphics::PostOpenAnimationSetup() {
    for (OfferedCardGraphics* place : places) {
        // The place is captured by value, so each button keeps its own. Clicking the card itself
        // opens its details and chooses nothing.
        place->takeButton->OnClick.Subscribe(this, [this, place] { Start(TakeCard(place)); });
        place->card->OnCardClicked.Subscribe(this, [place] { place->card->OpenCardInfo(); });
    }
    const auto showDeck = [this] {
        // The cards are read at the click, not when the handler is made.
        DeckViewerPopupGraphics::Open(deckGraphics->Deck->Cards, Localize("screen_deck_title"),
                                      Localize("screen_deck_text"));
    };
    deckGraphics->button->OnClick.Subscribe(this, showDeck);
    deckButton->OnClick.Subscribe(this, showDeck);
    const auto skip = [this] { Start(Skip()); };
    skipButton->OnClick.Subscribe(this, skip);
    Get<IScreenFlowController>()->PushBackButtonAction(this, skip);
}

bool PopupChooseCardGraphics::Choose() {
    // exchange returns the old value: false for the first call, which goes on, and true for later
    // ones, which are turned away. This also covers a button and the back button used together.
    if (std::exchange(hasChosenOption_, true)) return false;
    Get<ITouchBlockerService>()->BlockTouch(this);
    Get<IScreenFlowController>()->LockBackButton(this);
    return true;
}

// Both choices are granted and saved before they are shown, so that quitting meanwhile loses nothing.
Routine PopupChooseCardGraphics::TakeCard(OfferedCardGraphics* place) {
    if (!Choose()) co_return;
    namespace Event = AnalyticsConstants::CardAdded;
    const Ref<CardConfig> config = place->card->Card->Config;
    const Ref<Deck> deck = Get<CombatPlayerCharacter>()->Deck;
    Get<ITutorialService>()->SetSeen(TutorialKey::SwordsmanSkipChooseCard);
    SendAnalytics<NamedEvent<Event::EventName>>(
        AnalyticsParameters{{Event::CardId, config->AnalyticsCardId()}, {Event::RunId, RunId()}});
    // The player's deck gets a new card made from the config, not the object that the popup is
    // showing.
    deck->AddCard(std::make_shared<Card>(config));
    Get<IProgressionManager>()->UpdateCurrentPlayerDeck(*deck);
    // The pack is cleared along with the deck change and before the update from the cache.
    // Otherwise a restart could offer the same pack again after its card was taken.
    ClearPendingCardPack(*Get<IProgressionManager>());
    Get<IProgressionManager>()->UpdateCurrentModeProgressionDaoFromCache();

    PlaySfx(SoundNames::EQUIPITEM);
    for (OfferedCardGraphics* other : places) other->animator->Play("left");
    place->setZ(1);
    // Has to come after the loop, which sends "left" to the chosen place as well.
    co_await UntilEnded(place->animator->PlayAndWait("taken"));
    // The popup's own pile gets the card only now, when its flight has ended.
    deckGraphics->Deck->AddCard(place->card->Card);
    deckGraphics->AnimateCardAdding();
    co_await Seconds(0.25);
    Close();
}

Routine PopupChooseCardGraphics::Skip() {
    // Checked before Choose, so a failed skip does not use up the choice and a card can still be
    // taken.
    if (!skipReward_) throw Error("A pack cannot be skipped with the rarity " + EnumName(openedPackConfig_->Rarity));
    if (!Choose()) co_return;
    LogCardPackSkippedEvent();
    {
        // The coins and the cleared pack belong together: one without the other would pay twice or
        // not at all. The braces end the group before the animation starts.
        WritesTogether together;
        Start(GrantRunCoins(*skipReward_, AnalyticsSourceType::ChooseCardSkip, wonBattleIndex_));
        ClearPendingCardPack(*Get<IProgressionManager>());
        Get<IProgressionManager>()->UpdateCurrentModeProgressionDaoFromCache();
    }

    for (OfferedCardGraphics* place : places) place->animator->Play("left");
    co_await UntilEnded(Start(payout->Fly(*skipReward_, skipButton)));
    Close();
}

void PopupChooseCardGraphics::LogCardPackSkippedEvent() const {
    using namespace AnalyticsConstants;
    const auto id = [this](std::size_t index) {
        // With two cards offered, id(2) gives an empty string instead of reading past the end.
        return index < offeredCards_.size() ? offeredCards_[index]->Config->AnalyticsCardId() : QString();
    };
    SendAnalytics<NamedEvent<CardPackSkipped::EventName>>(
        AnalyticsParameters{{CardPackSkipped::RunId, RunId()},
                            {CardPackSkipped::CardPackType, EnumName(openedPackConfig_->Rarity)},
                            {CardPackSkipped::Card1Id, id(0)},
                            {CardPackSkipped::Card2Id, id(1)},
                            {CardPackSkipped::Card3Id, id(2)}});
}

void PopupChooseCardGraphics::AfterClosure() {
    GoOnOnceSaved();
}

void PopupChooseCardGraphics::OnDestroy() {
    SetBgmVolume(SoundConstants::BGMStandardVolume);
}

REGISTER_QML_TYPES(OfferedCardGraphics, PopupChooseCardGraphics);

}  // namespace vellmoor
