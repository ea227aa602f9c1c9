#pragma once

// Command classes for game areas that have no testers' commands of their own yet. Each is named for its area and
// holds nothing; a command for the area goes into its class when one is written.
namespace vellmoor {

namespace QA {

class QAToolsCards {
public:
    QAToolsCards() {}
};

// Challenge runs, and their packs.
class QAToolsChaosChallenge {
public:
    QAToolsChaosChallenge() {}
};
struct QAToolsChaosPack {};

class QAToolsCloudSave {
public:
    QAToolsCloudSave() {}
};

// Battles, and spawning enemies into them.
class QAToolsCombat {
public:
    QAToolsCombat() {}
};
class QAToolsSpawnEnemies {
public:
    QAToolsSpawnEnemies() {}
};

// Currencies, their fly-ins to the wallets, rewards and chests.
class QAToolsCurrency {
public:
    QAToolsCurrency() {}
};
class QAToolsLootToHud {
public:
    QAToolsLootToHud() {}
};
struct QAToolsGenericRewards {};
class QAToolsGacha {
public:
    QAToolsGacha() {}
};

// Downloadable archives, and the languages.
class QAToolsDlc {
public:
    QAToolsDlc() {}
};
struct QAToolsLocalization {};

// Set-bonus emblems, and equipment.
class QAToolsEmblems {
public:
    QAToolsEmblems() {}
};
class QAToolsEquipments {
public:
    QAToolsEquipments() {}
};

// The run map's encounters, and the run's progression.
class QAToolsEncounters {
public:
    QAToolsEncounters() {}
};
class QAToolsProgression {
public:
    QAToolsProgression() {}
};

// The store, purchases and offer bundles.
class QAToolsInGameStore {
public:
    QAToolsInGameStore() {}
};
struct QAToolsIap {};
class QAToolsOfferBundles {
public:
    QAToolsOfferBundles() {}
};

// The patrol's earnings.
class QAToolsPassiveEarnings {
public:
    QAToolsPassiveEarnings() {}
};

// The player's data, and play sessions.
class QAToolsPlayer {
public:
    QAToolsPlayer() {}
};
class QAToolsSession {
public:
    QAToolsSession() {}
};

struct QAToolsProgressionTrack {};

// Quests, and tutorials.
class QAToolsQuests {
public:
    QAToolsQuests() {}
};
class QAToolsTutorial {
public:
    QAToolsTutorial() {}
};

class QAToolsStoreRating {
public:
    QAToolsStoreRating() {}
};

class QAToolsVerboseLogging {
public:
    QAToolsVerboseLogging() {}
};

// Of no game area.
class QAToolsMethods {
public:
    QAToolsMethods() {}
};

}  // namespace QA

// Feature unlocks.
class QAToolsFeatureUnlock {
public:
    QAToolsFeatureUnlock() {}
};

}  // namespace vellmoor
