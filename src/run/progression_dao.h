#pragma once

#include "combat/engine/combat_mode_type.h"
#include "platform/async/task.h"
#include "platform/records/record.h"

namespace vellmoor {

// The challenge id of a 0-based position in the list of challenges, three to a pack: 3 gives "2-1". Division and
// remainder truncate, so -1 gives "1-0". A bounty's run keeps the position after its own as its world.
QString FormatWorldIndexToId(int worldIndex);

// The saved run of one mode, and that mode's counters.
struct ProgressionDao {
    static constexpr int kDecisionPending = -1;
    static constexpr int kFullHealth = -1;

    // The mode.
    int Id = 0;
    int StartedRuns = 0;
    int HighestWorldReached = 1;
    int HighestWorldViewed = 1;
    int HighestBattleReached = 0;
    int TotalWonBattles = 0;
    int CurrentRunWorld = 1;
    QString CurrentRunProgressionId = "";
    int CurrentRunCharacterId = 0;
    QString CurrentRunCharacter = "Swordsman";
    int CurrentRunGameModeId = 0;
    // A stage index: it counts events too.
    int CurrentBattleIndex = 0;
    int CurrentEventIndex = 0;
    int CurrentBattleVariationIndex = kDecisionPending;
    // The pool indexes on offer, joined by ";".
    QString CurrentBattleDrawnVariations = "";
    int CurrentRunStartingSession = 1;
    int CurrentBattleStartingSession = 1;
    int CurrentCardDrawRngSeed = 0;
    int CurrentPlayerHP = kFullHealth;
    int CurrentMaxMana = 0;
    // Card asset names joined by ";".
    QString CurrentDeck = "";
    int CurrentLastBreathCount = 0;
    int CurrentNumberOfPacksUpgraded = 0;
    // The card pack that a won battle earned and whose card is not chosen yet: its rarity's name, or empty. Its coins
    // are those that skipping it pays, as that battle paid them.
    QString CurrentPendingCardPack = "";
    double CurrentPendingCardPackCoins = 0;
    bool CurrentPendingCardPackUpgraded = false;
    int CurrentPendingCardPackBattle = 0;
    // The card shop that opens the run, from the opening of its pack until the run sets out, so that a run continued
    // meanwhile finds the shop as it was: the offer and the cards taken, as card asset names joined by ";", which offer
    // places were taken from (bit i for place i) and the refreshes bought.
    bool IsInTrainingShop = false;
    QString CurrentTrainingShopOffer = "";
    int CurrentTrainingShopTakenPlaces = 0;
    QString CurrentTrainingShopTaken = "";
    int CurrentTrainingShopRefreshes = 0;
    // A run is saved and can be continued.
    bool IsRunActive = false;
    // The player has not left the run for good.
    bool IsRunTrulyActive = false;
    RECORD(ProgressionDao, Id, StartedRuns, HighestWorldReached, HighestWorldViewed, HighestBattleReached,
           TotalWonBattles, CurrentRunWorld, CurrentRunProgressionId, CurrentRunCharacterId, CurrentRunCharacter,
           CurrentRunGameModeId, CurrentBattleIndex, CurrentEventIndex, CurrentBattleVariationIndex,
           CurrentBattleDrawnVariations, CurrentRunStartingSession, CurrentBattleStartingSession,
           CurrentCardDrawRngSeed, CurrentPlayerHP, CurrentMaxMana, CurrentDeck, CurrentLastBreathCount,
           CurrentNumberOfPacksUpgraded, CurrentPendingCardPack, CurrentPendingCardPackCoins,
           CurrentPendingCardPackUpgraded, CurrentPendingCardPackBattle, IsInTrainingShop, CurrentTrainingShopOffer,
           CurrentTrainingShopTakenPlaces, CurrentTrainingShopTaken, CurrentTrainingShopRefreshes, IsRunActive,
           IsRunTrulyActive)
    PRIMARY_KEY(Id)
    STORED_VALUES(VALUES_OF(StartedRuns, 0, std::numeric_limits<int>::max()),
                  VALUES_OF(TotalWonBattles, 0, std::numeric_limits<int>::max()),
                  VALUES_OF(CurrentBattleVariationIndex, kDecisionPending, std::numeric_limits<int>::max()))

    // The stored row, or a new one that is not stored yet.
    static Task<ProgressionDao> GetProgressionData(CombatModeType mode);
    void ResetCardDrawRngSeed();
    // The run has set out from its card shop, or never opened the shop's pack.
    void LeaveTrainingShop();

    QString AnalyticsRunId() const;
    QString AnalyticsBattleId() const;
    QString AnalyticsWorld() const;
    // The text key of where the run is: its world, or in a challenge's run the challenge's title.
    QString PlaceNameKey() const;
    QString AnalyticsEncounterId() const;
};

}  // namespace vellmoor
