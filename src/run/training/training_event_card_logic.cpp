/*
 * Deals the offers of one shop visit and counts its paid refreshes. An offer is remembered per
 * world in sortedCardPools_, so asking again returns the same cards until RefreshByHC forgets
 * them. Create must have loaded the pools and rules before anything is drawn, and Resume puts back
 * the state of an interrupted visit.
 */
#include "run/training/training_event_card_logic.h"

#include "combat/engine/i_combat_mode_service.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/tools/rng.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Task<Ref<TrainingEventCardLogic>> TrainingEventCardLogic::Create() {
    const auto logic = std::make_shared<TrainingEventCardLogic>();
    logic->pools_ = co_await Get<ICombatModeService>()->GetCurrentTrainingCardEventConfig();
    logic->rules_ = RemoteConfigGetter::GetOrDefault<TrainingCardEventRemoteConfig>();
    co_return logic;
}

Task<CardConfigs> TrainingEventCardLogic::GetAvailableCards(int world, int amountOfCards,
                                                            CardConfigs alreadyBoughtCards) {
    CardConfigs offer;
    if (const auto drawn = std::ranges::find(sortedCardPools_, world, &SortedCardPool::World);
        drawn != sortedCardPools_.end()) {
        offer = drawn->SortedPool;
        sortedCardPools_.erase(drawn);
    }

    // Cards taken and cards already on offer are kept out of new draws only. A remembered offer is
    // not filtered, so its cards keep their positions after one is taken. With three remembered
    // and five wanted, two more are drawn; with two wanted, all three stay remembered and the
    // first two are returned.
    CardConfigs excluded = alreadyBoughtCards;
    excluded.insert(excluded.end(), offer.begin(), offer.end());
    while (std::ssize(offer) < amountOfCards) {
        const Ref<CardConfig> card = co_await DrawCardFromPool(world, excluded);
        if (!card) break;
        offer.push_back(card);
        excluded.push_back(card);
    }
    sortedCardPools_.push_back({world, offer});
    offer.resize(std::clamp(amountOfCards, 0, static_cast<int>(offer.size())));
    co_return offer;
}

Task<Ref<CardConfig>> TrainingEventCardLogic::DrawCardFromPool(int world, CardConfigs cardsToBeRemoved) {
    CardConfigs pool = co_await pools_->GetCardShopPool(Get<IProgressionManager>()->GetSelectedCharacter(), world);
    for (const Ref<CardConfig>& card : cardsToBeRemoved) {
        // Removes one copy for each card listed, so a card that the pool holds twice can still be
        // drawn after being excluded once.
        if (const auto first = std::ranges::find(pool, card); first != pool.end()) pool.erase(first);
    }
    co_return GetRandom(pool);
}

// Neither charges nor checks the limit; the caller does both beforehand. The count raises the next
// price: with a first price of 100 and a step of 100, two refreshes bought make the third cost
// 300. The old cards are not excluded from the next deal.
void TrainingEventCardLogic::RefreshByHC() {
    ++numberHCRefreshes_;
    sortedCardPools_.clear();
}

void TrainingEventCardLogic::Resume(int world, CardConfigs offer, int refreshes) {
    numberHCRefreshes_ = refreshes;
    sortedCardPools_.clear();
    // With an empty offer nothing is remembered, and the next GetAvailableCards deals afresh.
    if (!offer.empty()) sortedCardPools_.push_back({world, std::move(offer)});
}

Task<CardConfigs> TrainingEventCardLogic::CardsNamed(int world, QStringList names) {
    const CardConfigs pool =
        co_await pools_->GetCardShopPool(Get<IProgressionManager>()->GetSelectedCharacter(), world);
    CardConfigs cards;
    for (const QString& name : names) {
        const auto card =
            std::ranges::find_if(pool, [&](const Ref<CardConfig>& each) { return each->AssetName() == name; });
        if (card != pool.end()) cards.push_back(*card);
    }
    co_return cards;
}

}  // namespace vellmoor
