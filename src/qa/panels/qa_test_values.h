#pragma once

#include "content/archives/asset_loader_serialized.h"
#include "core/logging/verbose_log.h"
#include "economy/credits.h"
#include "platform/records/json.h"

namespace vellmoor {

struct CardConfig;
struct EnemyConfig;

// The testers' values for the desktop shortcuts (all of them work only in the game window, not in a simulation):
// "F" toggles the faster speed, "D" damages the hero, "T" spawns the test enemy, "C" adds the test card to the hand.
// The shortcuts belong to the desktop tools; nothing in the game reads these values.
struct QATestValues {
    static constexpr auto kResource = ":/qa/QATestValues.json";

    float fasterTimescale = 4;
    int playerDamage = 200;
    AssetLoaderSerialized testEnemyLoader;
    AssetLoaderSerialized testCardLoader;
    VerboseLoggingGroup verboseLoggingGroup = VerboseLoggingGroup::BehaviourExecution;
    // For AddCurrency ("Give Currency").
    int currencyQuantity = 0;
    Credits credit = Credits::None;
    RECORD(QATestValues, fasterTimescale, playerDamage, testEnemyLoader, testCardLoader, verboseLoggingGroup,
           currencyQuantity, credit)

    // The values built into the program, once loaded; null before, or when there are none.
    static const std::shared_ptr<QATestValues>& Instance();
    // Reads the built-in values on a later frame. Without them, Instance stays null and nothing is logged.
    static Task<> LoadRuntimeTestValues();
    // The same from a text, for a resource of another place.
    static Task<> LoadRuntimeTestValues(QString resourcePath);

    float FasterTimescale() const { return fasterTimescale; }
    int PlayerDamage() const { return playerDamage; }
    VerboseLoggingGroup VerboseLoggingGroupValue() const { return verboseLoggingGroup; }
    Task<Ref<EnemyConfig>> GetTestEnemy() const;
    Task<Ref<CardConfig>> GetTestCard() const;
    // Adds currencyQuantity of the credit to the wallet.
    void AddCurrency() const;
};

}  // namespace vellmoor
