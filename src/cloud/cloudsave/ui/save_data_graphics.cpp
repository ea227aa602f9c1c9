/*
 * Fills one panel with a save's figures and ties its button to the caller's action. Setup starts
 * ShowFigures and does not wait for it, so the button can be pressed while the labels are still
 * empty. ShowFigures reads the tables before it touches a label.
 */
#include "cloud/cloudsave/ui/save_data_graphics.h"

#include "content/localization/i_localization.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "run/character_campaign_progression_dao.h"
#include "run/i_progression_manager.h"
#include "run/progression_config.h"
#include "run/progression_dao.h"

namespace vellmoor {

void SaveDataGraphics::Setup(Ref<Save> saveData, std::function<void()> chooseAction, bool isRemoteSave) {
    cloudSaveIcon->setVisible(isRemoteSave);
    localSaveIcon->setVisible(!isRemoteSave);
    Setup(std::move(saveData), std::move(chooseAction));
}

void SaveDataGraphics::Setup(Ref<Save> saveData, std::function<void()> chooseAction) {
    Start(ShowFigures(std::move(saveData)));
    chooseSaveButton->OnClick.Subscribe(this, std::move(chooseAction));
}

QString SaveDataGraphics::GetFormattedDateTime(const QDateTime& dateTime) const {
    return dateTime.toString(dateTimeFormat);
}

// Everything is read from the save itself, which for the cloud side is the downloaded copy, not the game's own file.
Routine SaveDataGraphics::ShowFigures(Ref<Save> saveData) {
    // The labels then stay as they were and isFilledIn_ stays false.
    if (!saveData) co_return LogError("A save panel was given no save");
    // Without this database the tables count as empty: the balances show as 0, while the last play
    // time still comes from the save's metadata.
    const Ref<IDatabase> database = saveData->Database(CloudDatabaseName);
    const auto runs = database ? co_await database->GetTable<ProgressionDao>() : std::vector<ProgressionDao>{};
    const int startedRuns = GetPersistedStartedRuns(runs);
    const auto heroes = database ? co_await database->GetTable<CharacterCampaignProgressionDao>()
                                 : std::vector<CharacterCampaignProgressionDao>{};
    const RunHighscore best = GetPersistedGlobalRunHighscore(heroes);
    const auto balances = database ? co_await ReadBalances(database) : std::map<QString, double>{};

    lastPlayLabel->SetText(GetFormattedDateTime(Epoch::ToLocalDateTime(saveData->Metadata().TimeStamp)));
    playerAdventuresLabel->SetText(QString::number(startedRuns));

    // A ReachedStage below zero, say -1, is looked up as encounter 0; a stage of 3 stays 3.
    const int encounterIndex = std::max(best.ReachedStage, 0);
    const auto progression = co_await ProgressionConfig::Load(CombatModeType::Standard);
    const int battle = progression->GetBattleIndexForWorld(best.ReachedWorld, encounterIndex);
    highscoreLabel->SetText(QString("%1 %2 \n %3 %4")
                                .arg(Localize(progressRegionKey))
                                .arg(best.ReachedWorld)
                                .arg(Localize(progressBattleKey))
                                .arg(battle));

    // Balances are keyed by the enum's name, and a credit with no entry in the save shows as 0
    // instead of leaving its label blank.
    const auto balance = [&](Credits credit) {
        const auto found = balances.find(EnumName(credit));
        return LocalizeAmount(found == balances.end() ? 0.0 : found->second);
    };
    coinsLabel->SetText(balance(Credits::SoftCurrency));
    gemsLabel->SetText(balance(Credits::HardCurrency));
    // Set after the last label, so a panel that reports itself filled in has all its figures.
    isFilledIn_ = true;
}

REGISTER_QML_TYPES(SaveDataGraphics);

}  // namespace vellmoor
