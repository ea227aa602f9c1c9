/*
 * Sells cards drawn from the run's possible rewards. DrawCards picks the stock before the screen
 * opens, and Setup prices it and makes the first card the one that an ad or a gift can also pay
 * for. Coins, ad and gift all lead to HandOver, which moves the card into the deck, saves it and
 * opens the result popup; dismissing that calls TakeOffTheTable, and shopping goes on. Until then
 * isBusy_ holds off Buy, WatchAd and the exit question.
 */
#include "run/events/purchase_cards_popup_graphics.h"

#include <cmath>
#include "analytics/analytics_event.h"

#include "cards/deck.h"
#include "cards/rewardable_cards.h"
#include "combat/hero/combat_player_character.h"
#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/ads_constants.h"
#include "core/constants/analytics_constants.h"
#include "core/constants/game_constants.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "offers/ads/i_ads_service.h"
#include "run/events/event_card_info_graphics.h"
#include "run/events/event_popup_graphics.h"
#include "run/i_progression_manager.h"
#include "storage/writes_together.h"
#include "ui/hud/i_global_hud.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

constexpr std::pair<CardRarity, int> kStock[] = {
    {CardRarity::Common, 3}, {CardRarity::Uncommon, 2}, {CardRarity::Rare, 1}};

// No card comes twice. A pool that is short of a rarity gives fewer.
Task<CardList> DrawCards() {
    CardList cards;
    for (const auto& [rarity, quantity] : kStock) {
        // Fetched anew for each rarity, because the filter below strips the other rarities from
        // this copy.
        std::vector<CardEntry> pool = Get<IProgressionManager>()->GetCurrentPossibleRewards();
        std::erase_if(pool, [&](const CardEntry& entry) { return entry.Rarity != rarity; });
        for (int drawn = 0; drawn < quantity && !pool.empty(); ++drawn) {
            const CardEntry entry = GetRandom(pool);
            // Drops all entries with the drawn Id, not just one, so the pool shrinks with each
            // draw and may run out before the quantity is reached.
            std::erase_if(pool, [&](const CardEntry& other) { return other.Id == entry.Id; });
            cards.push_back(std::make_shared<Card>(co_await entry.LoadConfig()));
        }
    }
    co_return cards;
}

int DrawPrice(CardRarity rarity) {
    // The base is 60 for a common card, 80 for an uncommon one and 120 for any other.
    const float base = 1200.0F / (rarity == CardRarity::Common     ? 20.0F
                                  : rarity == CardRarity::Uncommon ? 15.0F
                                                                   : 10.0F);
    const float discount = Rng::Range(0.0F, 0.1F);
    const float markup = Rng::Range(0.0F, 0.1F);
    // Markup and discount are drawn separately and partly cancel out. A common card with a markup
    // of 0.05 and a discount of 0.02 costs 60 + 3 - 1.2 = 61.8, rounded up to 62.
    return static_cast<int>(std::ceil(base + base * markup - base * discount));
}

double Coins() {
    return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
}

void ShowWallet() {
    Get<IGlobalHud>()->SetupWallets({{Credits::SoftCurrency}});
}

}  // namespace

Task<> PurchaseCardsPopupGraphics::Open(std::function<void()> closeAction) {
    co_await Push(Screens::PurchaseCardsPopup, co_await DrawCards(), closeAction);
}

void PurchaseCardsPopupGraphics::Setup(CardList cards) {
    loadedCards_ = std::move(cards);
    for (const Ref<Card>& card : loadedCards_) cardsCosts_[card] = DrawPrice(card->Config->CardRarity);
    // A common card, unless the pool had none, as kStock starts with that rarity. It is never
    // reassigned, so once it is sold no other card becomes free. With no cards at all it stays
    // null.
    if (!loadedCards_.empty()) adsCard_ = loadedCards_.front();

    deckViewerGraphics->SetupPopup(Localize("event_shop_title"), Localize("event_shop_speech1"));
    deckViewerGraphics->SetupList(loadedCards_, true, false, false);
    deckViewerGraphics->RegisterEventToCardSelection([this](const Ref<Card>& card) { Select(card); });
    deckViewerGraphics->RegisterToActionButton({}, [this] { Buy(); });
    adsButton->OnClick.Subscribe(this, [this] { Start(WatchAd()); });
    giftButton->OnClick.Subscribe(this, [this] { HandOver(adsCard_); });
    // The event names the credit that changed, and those other than the coins leave the prices as
    // they are.
    Get<ICredits>()->CreditChangedEvent.Subscribe(this, [this](const QString& credit) {
        if (credit == EnumName(Credits::SoftCurrency)) Refresh();
    });
    ShowWallet();
    Refresh();
}

void PurchaseCardsPopupGraphics::OnDestroy() {
    // The HUD may no longer be there when the popup is destroyed, hence the test.
    if (const auto hud = GameServices::GetService<IGlobalHud>()) hud->HideAllWallets();
}

void PurchaseCardsPopupGraphics::Refresh() {
    // A change of coins may alter what is affordable, so the player has to select again.
    deckViewerGraphics->UnselectCard();
    for (const Ref<Card>& card : loadedCards_) {
        deckViewerGraphics->SetCardPrice(card, cardsCosts_.at(card), static_cast<int>(Coins()), card == adsCard_);
    }
}

void PurchaseCardsPopupGraphics::Select(const Ref<Card>& card) {
    // Without the first test, a null card would equal a null adsCard_ and count as free.
    const bool isFree = card && card == adsCard_;
    const bool isGift = isFree && CreditAuthentication::HasGiftOfAbundance();
    // Both buttons are set before the null check, so that clearing the selection hides them.
    giftButton->setVisible(isGift);
    adsButton->setVisible(isFree && !isGift);
    if (!card) return;

    // The free card can be selected without enough coins, since an ad or the gift can pay for it.
    // Any other card leads to the coin offer instead.
    if (!isFree && Coins() < cardsCosts_.at(card)) {
        deckViewerGraphics->UnselectCard();
        return OfferCoins(card);
    }
    selectedCard_ = card;
    deckViewerGraphics->actionButton->SetCaptionKey("event_shop_confirm_button", cardsCosts_.at(card));
    deckViewerGraphics->actionButton->setVisible(!isGift);
}

void PurchaseCardsPopupGraphics::OfferCoins(const Ref<Card>& card) {
    // Asks for what is missing, rounded up: a price of 62 with 40.5 coins gives 22.
    StoreScreens::OpenSoftCurrency(static_cast<int>(std::ceil(cardsCosts_.at(card) - Coins())), {}, ShowWallet, false,
                                   PurchaseOfferLocation::CardShopEncounter);
}

void PurchaseCardsPopupGraphics::Buy() {
    const Ref<Card> card = selectedCard_;
    // The second test turns away a null selection and a card that has already been sold.
    if (isBusy_ || std::ranges::count(loadedCards_, card) == 0) return;
    // Needed despite the check in Select, which lets the free card through whatever it costs.
    if (Coins() < cardsCosts_.at(card)) return OfferCoins(card);

    {
        // The coins and the card are saved in one write: a kill keeps both or neither.
        const WritesTogether together;
        Get<ICurrencyTracker>()->SubtractSoftCurrency(cardsCosts_.at(card), AnalyticsCurrencySink::EventCardShop);
        HandOver(card);
    }
    PlaySfx(SoundNames::COIN);
}

Routine PurchaseCardsPopupGraphics::WatchAd() {
    if (std::exchange(isBusy_, true)) co_return;
    // Frees the popup on each way out of this routine, except where the guard is dismissed.
    auto beFree = qScopeGuard([this] { isBusy_ = false; });
    const auto ads = Get<IAdsService>();

    TouchBlockedScope asking("asking for an ad");
    const bool hasAd = co_await ads->HasRewardedVideo();
    // Touches must work again before the dialog or the ad opens.
    asking.Dispose();
    if (!hasAd) {
        ads->LoadRewardedVideo();
        co_await GenericInfoPopupGraphics::OpenUsingLocationKey(GameConstants::Localization::noAdsLoadedKey);
    } else if (co_await ads->ShowRewardedVideo(AdsConstants::PlacementIDs::PurchaseCardEvent)) {
        // From here HandOver owns isBusy_. The guard would otherwise clear it while the result
        // popup is still open.
        beFree.dismiss();
        HandOver(adsCard_);
    } else {
        LogInfo(LoggerTags::Events, "Shown ad was interrupted :(");
    }
}

// The card is saved as soon as it is paid for, not when it has been admired.
void PurchaseCardsPopupGraphics::HandOver(Ref<Card> card) {
    // Erasing doubles as the check: a card that is no longer on offer gives 0, and nothing is
    // handed over. `card` is passed by value, so it outlives its entry in the list.
    isBusy_ = std::erase(loadedCards_, card) > 0;
    if (!isBusy_) return;

    const Ref<Deck> deck = Get<CombatPlayerCharacter>()->Deck;
    deck->AddCard(card);
    SaveRunDeck(*deck);
    using namespace AnalyticsConstants::CardPurchased;
    SendAnalytics<NamedEvent<EventName>>(
        AnalyticsParameters{{RunId, Get<IProgressionManager>()->GetCurrentRunProgression().AnalyticsRunId()},
                            {CardId, card->Config->AnalyticsCardId()},
                            {Cost, cardsCosts_.at(card)}});

    deckViewerGraphics->UnselectCard();
    // isBusy_ stays true until the player dismisses this popup and TakeOffTheTable clears it.
    EventCardInfoGraphics::Open(Screens::PurchaseCardsInfoPopup, card->Config,
                                [self = RefTo(this), card] { self->TakeOffTheTable(card); });
}

void PurchaseCardsPopupGraphics::TakeOffTheTable(const Ref<Card>& card) {
    isBusy_ = false;
    deckViewerGraphics->SetupPopup(Localize("event_shop_title"), Localize("event_shop_speech2"));
    deckViewerGraphics->RemoveCardsFromView({card});
    merchant->Perform("cheer");
    // The list has lost a card and the coins may have changed, so the remaining prices are set
    // again.
    Refresh();
}

REGISTER_QML_TYPES(PurchaseCardsPopupGraphics);

}  // namespace vellmoor
