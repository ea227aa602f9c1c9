/*
 * Keeps one row per combat mode in memory and treats that cache as the working state of the runs.
 * SetCombatMode and SetWorld choose the current mode and its layout, the other methods change the
 * cached row, and UpdateProgressionDaoFromCache hands a row to the database. Decks are held beside
 * the rows as card objects, while the row keeps just their names, from which a deck is rebuilt
 * when it is first asked for. Whatever changes a deck must therefore change both.
 */
#include "run/progression_manager.h"

#include "cards/card_tools.h"
#include "cards/deck.h"
#include "combat/engine/i_combat_mode_service.h"
#include "content/archives/bundle_resources.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "heroes/characters_config.h"
#include "run/i_emblem_charges_source.h"
#include "run/progression_config.h"
#include "run/training_card_event_config.h"
#include "storage/i_database_service.h"
#include "storage/system_dao.h"

namespace vellmoor {

namespace {

// The cards of those names that the archive holds, in the order of the names.
Task<CardConfigs> FindCardsInAssetBundle(QStringList names, QString bundle) {
    std::vector<Task<Ref<CardConfig>>> loads;
    // All loads are requested before the first is awaited. Awaiting them in the same order keeps
    // the result in the order of the names, whichever load ends first.
    for (const QString& name : names) loads.push_back(CardTools::LoadCard(bundle, name));
    CardConfigs found;
    for (const auto& load : loads) {
        if (const Ref<CardConfig> card = co_await load) found.push_back(card);
    }
    // Cards that are only out of reach must not be taken for gone, or the next save would drop them.
    if (!names.empty() && !BundleResources::IsBundleLoaded(bundle)) {
        throw Error(QString("The cards in \"%1\" could not be loaded").arg(bundle));
    }
    co_return found;
}

// Looks for the names in the hero's bundle first and for those left over in the neutral one, so
// the deck comes out grouped by bundle. Saved as "A;N;B" with N neutral, it is rebuilt as A, B, N.
Task<CardConfigs> RebuildDeck(QStringList names, Character hero) {
    const QString heroBundle = (co_await CharactersConfig::GetConfig())->GetPlayableCharacter(hero).CardBundleName;
    CardConfigs deck;
    for (const QString& bundle : {heroBundle, CardTools::GetCardBundleName(CardOwner::Neutral)}) {
        for (const Ref<CardConfig>& card : co_await FindCardsInAssetBundle(names, bundle)) {
            deck.push_back(card);
            // Removes one occurrence per card found, so a deck with two copies of a card keeps
            // both. The search took its own copy of the names and is not disturbed.
            names.removeOne(card->AssetName());
        }
    }
    // Names in neither bundle are logged and left out, and the rest of the deck is still returned.
    if (!names.empty()) {
        LogError(LoggerTags::Progression,
                 QString("Not all cards found. Couldn't find %1 cards (%2 ;)").arg(names.size()).arg(names.join(" ;")));
    }
    co_return deck;
}

}  // namespace

Task<Ref<ProgressionManager>> ProgressionManager::Create() {
    const auto manager = std::make_shared<ProgressionManager>();
    for (const CombatModeType mode : EnumValues<CombatModeType>()) {
        const ProgressionDao row = co_await ProgressionDao::GetProgressionData(mode);
        manager->cachedProgressionDaos_[mode] = row;
    }
    // Has to follow the loop, because it looks up the mode's cached row, and that lookup throws
    // when there is none.
    manager->SetCombatMode(CombatModeType::Standard);
    manager->trainingCardEventUnlockConfig_ = co_await TrainingCardEventUnlockConfig::LoadConfig();
    co_return manager;
}

void ProgressionManager::SetCombatMode(CombatModeType mode) {
    // Worlds count from 1 and the config from 0, so world 3 reads index 2. A world of 0 or less
    // reads index 0.
    const int worldIndex = std::max(GetRunProgression(mode).CurrentRunWorld - 1, 0);
    currentWorldProgression_ = GetProgressionConfig(mode)->GetProgression(worldIndex);
    currentCombatModeType_ = mode;
}

// The caller brings the layout, which need not be the one that the mode's config holds for this
// world. A later SetCombatMode replaces it with the config's.
void ProgressionManager::SetWorld(int worldId, Ref<WorldProgressionConfig> worldProgression, CombatModeType mode) {
    GetRunProgression(mode).CurrentRunWorld = worldId;
    currentWorldProgression_ = std::move(worldProgression);
    currentCombatModeType_ = mode;
}

Ref<ProgressionConfig> ProgressionManager::GetProgressionConfig(CombatModeType mode) const {
    return Get<ICombatModeService>()->GetCombatModeProgressionConfig(mode);
}

ProgressionDao& ProgressionManager::GetCurrentRunProgression() {
    if (!Run().IsRunTrulyActive) {
        LogError(LoggerTags::Progression,
                 "Trying to access 'Current Run' context, but there's no ongoing run.Please consider using "
                 "'GetRunProgression' specifying which campaign you want to consult.Standard campaign's progression "
                 "will be used.");
    }
    return Run();
}

Task<> ProgressionManager::UpdateProgressionDaoFromCache(CombatModeType mode) {
    return lastRunWrite_ = GameDatabase()->InsertData(GetRunProgression(mode));
}

Task<> ProgressionManager::ResetCurrentProgressionPersistence(bool writesRow) {
    // Cleared before the reset below, so that the write it starts already carries the empty id.
    Run().CurrentRunProgressionId = "";
    if (writesRow) return ResetProgressionPersistence(currentCombatModeType_);
    ClearRun(currentCombatModeType_);
    return Task<>::Completed();
}

Task<> ProgressionManager::ResetProgressionPersistence(CombatModeType mode) {
    ClearRun(mode);
    return UpdateProgressionDaoFromCache(mode);
}

void ProgressionManager::ClearRun(CombatModeType mode) {
    // Emptying a deck re-seeds the shared generator, here as everywhere.
    Rng::Seed(GetCurrentCardDrawRngSeed());
    // Leaves an empty entry, which GetCurrentPlayerDeck returns without looking at the row.
    decks_[mode].clear();

    ProgressionDao& run = GetRunProgression(mode);
    // Only the run itself is reset. The counters, the records, the world and the selected hero
    // stay as they are.
    run.IsRunActive = false;
    run.CurrentBattleIndex = 0;
    run.CurrentEventIndex = 0;
    run.CurrentBattleVariationIndex = ProgressionDao::kDecisionPending;
    run.CurrentBattleDrawnVariations = "";
    run.CurrentDeck = "";
    run.CurrentPlayerHP = ProgressionDao::kFullHealth;
    run.CurrentLastBreathCount = 0;
    run.CurrentNumberOfPacksUpgraded = 0;
    // An empty rarity is what says that no pack is waiting, so the pack's other fields may keep
    // their old values.
    run.CurrentPendingCardPack = "";
    run.LeaveTrainingShop();
    run.ResetCardDrawRngSeed();
}

Task<CardConfigs> ProgressionManager::GetCurrentPlayerDeck() {
    // The mode can change while the cards load, so it is fixed here, and the rebuilt deck is filed
    // under the mode it was read from.
    const CombatModeType mode = currentCombatModeType_;
    if (!decks_.contains(mode)) {
        // Splitting an empty string would give one empty name, which would then be searched for as
        // a card.
        if (Run().CurrentDeck.isEmpty()) co_return {};
        const CardConfigs rebuilt = co_await RebuildDeck(Run().CurrentDeck.split(u';'), GetSelectedCharacter());
        // A deck that was set meanwhile is the newer one.
        decks_.try_emplace(mode, rebuilt);
    }
    co_return decks_.at(mode);
}

void ProgressionManager::UpdateCurrentPlayerDeck(const Deck& deck) {
    // Refers to the list just stored, so the names saved in the row match the cached deck card by
    // card.
    const CardConfigs& configs = decks_[currentCombatModeType_] = deck.GetConfigs();
    QStringList names;
    for (const Ref<CardConfig>& card : configs) names << card->AssetName();
    Run().CurrentDeck = names.empty() ? "" : names.join(u';');
}

Task<> ProgressionManager::UpdateCurrentRunStartingSession() {
    const int sessions = (co_await SystemDao::GetSystemData()).Sessions;
    // The row is looked up after the wait, so the count goes to the mode that is current by then.
    Run().CurrentRunStartingSession = sessions;
}

Task<> ProgressionManager::UpdateCurrentBattleStartingSession() {
    const int sessions = (co_await SystemDao::GetSystemData()).Sessions;
    Run().CurrentBattleStartingSession = sessions;
}

Task<> ProgressionManager::SaveInCombatEmblemState() {
    const auto source = GameServices::GetService<IEmblemChargesSource>();
    // Without a source of emblem charges there is nothing to save.
    return source ? EmblemInCombatDao::SaveCurrentEmblemStatus(source->GetEmblemCharges()) : Task<>();
}

}  // namespace vellmoor
