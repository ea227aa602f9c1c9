#pragma once

#include "run/training_card_event_config.h"

namespace vellmoor {

// The offers and refresh prices of one visit to the card shop that opens a run.
class TrainingEventCardLogic : public Shared {
public:
    static Task<Ref<TrainingEventCardLogic>> Create();

    // The same offer until the next refresh. A pool that runs dry gives fewer cards.
    Task<CardConfigs> GetAvailableCards(int world, int amountOfCards, CardConfigs alreadyBoughtCards);
    // Null when nothing is left.
    Task<Ref<CardConfig>> DrawCardFromPool(int world, CardConfigs cardsToBeRemoved);

    bool CanRefreshByHC() const { return GetRemainingHCRefresh() > 0; }
    int HCRefreshCost() const {
        return rules_.InitialHCRefreshCost + numberHCRefreshes_ * rules_.IncrementalHCRefreshCost;
    }
    int GetRemainingHCRefresh() const { return rules_.HCRefreshLimitOffered - numberHCRefreshes_; }
    int GetHCRefreshesBought() const { return numberHCRefreshes_; }
    int GetRegularCardOfferedNumber() const { return rules_.RegularCardsOffered; }
    int GetTakeCardLimit() const { return rules_.TakeCardLimit; }
    void RefreshByHC();

    // A visit that a run left open goes on as it was left: with its refreshes bought and, when it had one, its offer.
    void Resume(int world, CardConfigs offer, int refreshes);
    // The cards of the world's pool with these asset names, in their order; a name that the pool lacks is left out.
    Task<CardConfigs> CardsNamed(int world, QStringList names);

private:
    std::vector<SortedCardPool> sortedCardPools_;
    Ref<TrainingCardEventCardPoolConfig> pools_;
    TrainingCardEventRemoteConfig rules_;
    int numberHCRefreshes_ = 0;
};

}  // namespace vellmoor
