/*
 * Reports the player's heroes to analytics as user properties, with numbers written as decimal
 * text. Choosing a hero sends the name first, then the last world, the stats and the run count,
 * each read from the progression, inventory or player services at that moment. Nothing is
 * remembered between calls, so a property stays as last sent until one of these functions runs
 * again.
 */
#include "heroes/hero_analytics_event_logger.h"

#include "analytics/i_analytics.h"
#include "core/constants/analytics_constants.h"
#include "core/game_services.h"
#include "heroes/i_player_info_service.h"
#include "inventory/i_inventory_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

namespace {

namespace Properties = AnalyticsConstants::UserProperties;

void SetNumber(const char* property, qint64 value) {
    Get<IAnalytics>()->SetUserProperty(property, QString::number(value));
}

const char* GetStatUserPropertyName(AttributeType attribute) {
    switch (attribute) {
        case AttributeType::Attack:
            return Properties::CharacterAttackStats;
        case AttributeType::Defense:
            return Properties::CharacterDefenseStats;
        case AttributeType::Health:
            return Properties::CharacterHpStats;
    }
    // An attribute outside the three cases ends the whole call: nothing is sent for it, nor for
    // those after it in the list.
    throw Error("Unknown attribute " + EnumName(attribute));
}

}  // namespace

Task<> HeroAnalyticsEventLogger::SetUserPropertyCharactersUnlocked() {
    SetNumber(Properties::CharactersUnlocked, std::ssize(co_await Get<IProgressionManager>()->GetUnlockedCharacters()));
}

Task<> HeroAnalyticsEventLogger::SetUserPropertiesOnCharacterSelected(Character character) {
    Get<IAnalytics>()->SetUserProperty(Properties::CurrentCharacter, EnumName(character));
    // The steps are awaited in turn, so if one fails, the properties after it keep their earlier
    // values.
    co_await SetLastWorldUnlockedUserProperty(character);
    co_await SetStatsUserProperties(character);
    co_await SetCumulativeRunsUserProperty(character);
}

Task<> HeroAnalyticsEventLogger::SetCumulativeRunsUserProperty(Character character) {
    const auto row = co_await Get<IProgressionManager>()->GetCharacterRunProgression(character);
    // Runs and challenges count together: 7 started runs and 2 started challenges give 9.
    SetNumber(Properties::CumulativeRuns, row.StartedRuns + row.StartedChallenges);
}

Task<> HeroAnalyticsEventLogger::SetLastWorldUnlockedUserProperty(Character character) {
    // This picks the int overload, which sends the value and needs no lookup.
    SetLastWorldUnlockedUserProperty(
        (co_await Get<IProgressionManager>()->GetCharacterRunHighscore(character)).ReachedWorld);
}

void HeroAnalyticsEventLogger::SetLastWorldUnlockedUserProperty(int world) {
    SetNumber(Properties::LastWorldUnlocked, world);
}

Task<> HeroAnalyticsEventLogger::SetStatsUserProperties(std::optional<Character> character,
                                                        std::vector<AttributeType> attributes) {
    // Lets a change of equipment that is under way finish.
    co_await RealSeconds(0.05);
    // Read after the wait, so without a named hero a selection made during the wait is the one
    // that counts.
    const Character hero = character.value_or(Get<IProgressionManager>()->GetSelectedCharacter());
    if (attributes.empty()) attributes = {AttributeType::Attack, AttributeType::Defense, AttributeType::Health};

    const EquippedEquipments worn = co_await Get<IInventoryService>()->GetEquippedEquipments(hero);
    for (const AttributeType attribute : attributes) {
        const Ref<Equipment> item = worn.GetEquipment(attribute);
        // A worn item's final power is sent as the whole stat; the base stat is not added to it
        // here.
        const Task<int> stat = item ? item->GetFinalPower(hero) : Get<IPlayerInfoService>()->GetPlayerStat(attribute);
        SetNumber(GetStatUserPropertyName(attribute), co_await stat);
    }
}

}  // namespace vellmoor
