#pragma once

#include "cards/card_list.h"
#include "ui/popups/popup_graphics.h"
Q_MOC_INCLUDE("cards/views/deck_graphics.h")
Q_MOC_INCLUDE("cards/views/list_cards.h")
Q_MOC_INCLUDE("run/popups/run_popup_parts.h")

namespace vellmoor {

class CardViewerWithInfoPopupGraphics;
class CoinPayoutGraphics;
class DeckGraphics;
enum class PackRarity : int;
struct PackConfig;

// One card of an opened pack.
class OfferedCardGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(CardViewerWithInfoPopupGraphics, card)
    VIEW_REF(Button, takeButton)
    // States "deal", "taken" and "left".
    VIEW_REF(Animator, animator)
};

// The opened pack of a won battle: take one of its cards, or skip it for coins. Then the run goes on.
class PopupChooseCardGraphics : public PopupGraphics {
    Q_OBJECT

public:
    // `coins` is what the battle paid before any doubling.
    static Task<> Open(PackRarity rarity, double coins, bool wasUpgraded, int wonBattleIndex);
    // Opens the pack that a won battle left unchosen when the game was quit, if there is one: true if it did. The run
    // then goes on from the popup.
    static Task<bool> OfferPendingPack();
    // Only the three rarities that battles give have one.
    static std::optional<int> SkipReward(PackRarity rarity, float coins);

    VIEW_LIST(OfferedCardGraphics, places)
    VIEW_REF(DeckGraphics, deckGraphics)
    // The pile with its name beside it: all of it opens the deck.
    VIEW_REF(Button, deckButton)
    VIEW_REF(Button, skipButton)
    VIEW_REF(CoinPayoutGraphics, payout)
    VIEW_REF(QQuickItem, cardPackImage)

private:
    Routine BeforeOpeningAnimation() override;
    void PostOpenAnimationSetup() override;
    void AfterClosure() override;
    void OnDestroy() override;

    Routine DrawOffer();
    // True for the first choice only.
    bool Choose();
    Routine TakeCard(OfferedCardGraphics* place);
    Routine Skip();
    void LogCardPackSkippedEvent() const;

    Ref<PackConfig> openedPackConfig_;
    std::optional<int> skipReward_;
    int wonBattleIndex_ = 0;
    CardList offeredCards_;
    bool hasChosenOption_ = false;
};

}  // namespace vellmoor
