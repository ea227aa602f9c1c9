/*
 * Records what happened as pairs of type and id, and answers questions by counting the matching
 * pairs. An event is filed for the battle and for the turn alike, so a query only has to choose
 * its list. CardsPlayedThisTurnCounter asks the registered service, while HpChangeCalculator works
 * from its arguments alone.
 */
#include "combat/engine/statistic_service.h"

#include "cards/card_config.h"
#include "core/game_services.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

StatisticEntryType PlayedEntryOf(CardType cardType) {
    switch (cardType) {
        case CardType::Red:
            return StatisticEntryType::CardPlayedRed;
        case CardType::Blue:
            return StatisticEntryType::CardPlayedBlue;
        case CardType::Green:
            return StatisticEntryType::CardPlayedGreen;
        case CardType::Curse:
            return StatisticEntryType::CardPlayedCurse;
        default:
            throw Error("Cards of the colour " + EnumName(cardType) + " are not counted");
    }
}

void StatisticService::AddStatisticEvent(StatisticEntryType type, int id) {
    for (std::vector<Entry>& span : events_) span.emplace_back(type, id);
}

int StatisticService::GetIdRelevantStatistic(StatisticEntryType type, int id, StatisticEventType eventType) const {
    // Events without an id are stored under kNoId, but asking for that id gives 0 instead of
    // lumping them together.
    return id == kNoId ? 0
                       : static_cast<int>(std::ranges::count(events_.at(static_cast<int>(eventType)), Entry(type, id)));
}

int StatisticService::GetNonIdRelevantStatistic(StatisticEntryType type, StatisticEventType eventType) const {
    // Compares the type only: after cards 4, 4 and 7 were played this gives 3, where the count for
    // id 4 gives 2.
    return static_cast<int>(std::ranges::count(events_.at(static_cast<int>(eventType)), type, &Entry::first));
}

float CardsPlayedThisTurnCounter::GetValue() const {
    return static_cast<float>(Get<IStatisticService>()->GetNonIdRelevantStatistic(StatisticEntryType::CardPlayed,
                                                                                  StatisticEventType::TurnEvent));
}

int HpChangeCalculator::Get(int totalHp, int currentHp, int modifier) const {
    const auto shareOf = [modifier](int base) {
        // Rounds towards the higher number: 25 percent of 30 is 7.5 and gives 8, but minus 25
        // percent gives -7.
        return static_cast<int>(std::ceil(static_cast<float>(modifier) / 100.0f * static_cast<float>(base)));
    };
    switch (calculationType) {
        case HpCalculationType::FixedHpValue:
            return modifier;
        case HpCalculationType::PercentageOfTotalHp:
            return shareOf(totalHp);
        case HpCalculationType::PercentageOfMissingHp:
            return shareOf(totalHp - currentHp);
        case HpCalculationType::PercentageOfCurrentHp:
            return shareOf(currentHp);
    }
    // Reached only by a value that has no case above; throwing keeps it from passing as a change
    // of 0.
    throw Error("Calculation not defined for " + EnumName(calculationType));
}

REGISTER_ASSETS(GameCounter, CardsPlayedThisTurnCounter);

}  // namespace vellmoor
