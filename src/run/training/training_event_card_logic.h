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
    int GetRegularCardOfferedNumber() const { return rules_.RegularCardsOffered; }
    int GetTakeCardLimit() const { return rules_.TakeCardLimit; }
    void RefreshByHC();

private:
    std::vector<SortedCardPool> sortedCardPools_;
    Ref<TrainingCardEventCardPoolConfig> pools_;
    TrainingCardEventRemoteConfig rules_;
    int numberHCRefreshes_ = 0;
};

}  // namespace vellmoor
