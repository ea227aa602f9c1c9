/*
 * Shows the selected hero's progression track to testers: the upgrades with a button to give each,
 * and a breakdown of the stats. The panel's Setup fills both halves through their
 * SetupForCurrentCharacter. The upgrade rows are made at once from the cached sections, while the
 * stat rows are filled by a routine that waits for its reads. Giving an upgrade goes straight to
 * the track service and refreshes neither half.
 */
#include "qa/panels/progression_track_test_panel_graphics.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "core/tools/text_tools.h"
#include "heroes/character_config.h"
#include "heroes/i_player_info_service.h"
#include "inventory/i_inventory_service.h"
#include "modes/i_progression_track_service.h"
#include "modes/progression_track_data.h"
#include "platform/text/format.h"
#include "qa/tools_panel/qa_tools.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

// Runs during static initialization. The map behind DeclareArchive is a function-local static, so
// it exists whatever order the source files are initialized in.
[[maybe_unused]] const bool kArchive = TestPanelGraphics::DeclareArchive(ProgressionTrackTestPanelGraphics::kArchive,
                                                                         ProgressionTrackTestPanelGraphics::kTemplate);
[[maybe_unused]] const bool kTool =
    QaTools::DeclareTool({"qa.panels.track.title", [] { ProgressionTrackTestPanelGraphics::Open(); }, {}});

Character SelectedCharacter() {
    return Get<IProgressionManager>()->GetSelectedCharacter();
}

}  // namespace

void TrackUpgradeTestEntryGraphics::OnCreate() {
    getUpgradeButton->OnClick.Subscribe(this, &TrackUpgradeTestEntryGraphics::GiveUpgrade);
}

void TrackUpgradeTestEntryGraphics::Setup(Character character, Ref<const TrackUpgradeConfig> config) {
    // The parameter is empty after the move, so everything below reads the member.
    trackUpgradeConfig_ = std::move(config);
    character_ = character;
    // A row without a rune keeps its labels empty, and its button does nothing.
    if (!trackUpgradeConfig_) return;
    setObjectName(trackUpgradeConfig_->UpgradeId());
    upgradeIdLabel->SetText(trackUpgradeConfig_->UpgradeId());
    typeLabel->SetText(EnumName(trackUpgradeConfig_->upgradeType));
    // The reward is optional; an upgrade without one shows an empty text.
    infoLabel->SetText(trackUpgradeConfig_->upgradeReward ? trackUpgradeConfig_->upgradeReward->ToString() : QString());
}

void TrackUpgradeTestEntryGraphics::GiveUpgrade() {
    // The click is subscribed in OnCreate, whatever Setup was given, so a row without a config has
    // to be caught here.
    if (!trackUpgradeConfig_) return;
    // Goes to the hero remembered at Setup, not to the one selected when the button is clicked.
    Get<IProgressionTrackService>()->GiveUpgrade(character_, trackUpgradeConfig_->UpgradeId());
    LogInfo(LoggerTags::ProgressionTrack, WrapColor("Giving Upgrade " + trackUpgradeConfig_->UpgradeId(), "cyan"));
}

void TestUpgradesEntriesDisplayer::Setup() {
    // Only forgets the rows and destroys no view; DestroyInstantiatedUpgradeEntries does both.
    instantiatedUpgradeEntries_.clear();
}

void TestUpgradesEntriesDisplayer::DestroyInstantiatedUpgradeEntries() {
    // The views go before the list is cleared, since the list is what names the rows to destroy.
    for (const auto& entry : instantiatedUpgradeEntries_) Destroy(entry);
    instantiatedUpgradeEntries_.clear();
}

void TestUpgradesEntriesDisplayer::SetupForCurrentCharacter() {
    // The hero and the sections are read with no wait between them, so the rows give their
    // upgrades to the hero whose track they show.
    const Character character = SelectedCharacter();
    // Without this, a second call would add its rows below those of the first.
    DestroyInstantiatedUpgradeEntries();
    const TrackSectionCacheList sections = Get<IProgressionTrackService>()->GetTrackSectionCachesForCurrentCharacter();
    for (const TrackSectionCache& section : *sections) {
        for (const TrackUpgradeCache& upgrade : section.UpgradeCaches) {
            const auto entry = upgradesHolder->Add<TrackUpgradeTestEntryGraphics>(upgradeTestEntryGraphicsTemplate);
            entry->Setup(character, upgrade.Config);
            instantiatedUpgradeEntries_.push_back(entry);
        }
    }
}

void TestStatBreakdownEntryGraphics::Setup(AttributeType attribute, int noEquipStat, int finalStat,
                                           const std::vector<IntInfoStackEntry>& entries) {
    statName->SetText(EnumName(attribute));
    noEquipStatLabel->SetText(QString::number(noEquipStat));
    finalStatLabel->SetText(QString::number(finalStat));
    QString lines;
    // A contribution of 120 from "Base" gives the line "Base: + 120"; the last line ends with a
    // line break too.
    for (const IntInfoStackEntry& entry : entries) lines += Format("{0}: + {1}", entry.OriginInfo, entry.Value) + '\n';
    // The row's height follows its text through the layout's bindings, within this frame.
    statBreakdownFullLabel->SetText(lines);
}

void TestStatUpgradesBreakdownDisplayer::SetupForCurrentCharacter() {
    // Returns without waiting for the reads; the rows get their texts as Fill goes on.
    Start(Fill());
}

Routine TestStatUpgradesBreakdownDisplayer::Fill() {
    const Character character = SelectedCharacter();
    // Equipment and increments are read once, ahead of the loop, so the rows share the same two
    // reads. Only the reads that depend on the attribute are left to SetupEntry.
    const EquippedEquipments equipped = co_await Get<IInventoryService>()->GetEquippedEquipments(character);
    const StatValuesPerAttribute increments = co_await Get<IProgressionTrackService>()->GetStatsIncrement(character);
    const std::vector<AttributeType> attributes = EnumValues<AttributeType>();
    // Stops at the shorter of the two lists: with three attributes and two rows in the template,
    // the third attribute is not shown.
    for (size_t i = 0; i < attributes.size() && i < statBreakdownEntries.size(); ++i) {
        co_await SetupEntry(character, attributes[i], statBreakdownEntries[i], equipped, increments);
    }
}

// Equipment and increments are taken by value, so the coroutine keeps its own copies across its
// waits.
Task<> TestStatUpgradesBreakdownDisplayer::SetupEntry(Character character, AttributeType attribute,
                                                      TestStatBreakdownEntryGraphics* entry,
                                                      EquippedEquipments equipped, StatValuesPerAttribute increments) {
    const Ref<Equipment> worn = equipped.GetEquipment(attribute);
    const int noEquipStat = co_await Get<IPlayerInfoService>()->GetPlayerStat(attribute, character);
    const Ref<CharacterConfig> config = co_await Get<IPlayerInfoService>()->DownloadedGetCharacterConfig(character);
    StatisticInfoStack stack;
    // The breakdown holds the base stat and the track's increments. What equipment adds is not
    // among its lines and shows only in the final stat.
    stack.AddInfo({"Base", config->GetBaseStat(attribute)});
    stack.MergeStack(increments.GetStatisticInfoStack(attribute));
    // With nothing worn for this attribute the final stat is the one without equipment: if that is
    // 150, both labels read 150.
    const int finalStat = worn ? co_await worn->GetFinalPower(character) : noEquipStat;
    entry->Setup(attribute, noEquipStat, finalStat, stack.GetInfoStackEntries());
}

Task<> ProgressionTrackTestPanelGraphics::Open() {
    co_await InstantiatePanel(kArchive, kTemplate);
}

void ProgressionTrackTestPanelGraphics::Setup() {
    selectedCharacterLabel->SetText(EnumName(SelectedCharacter()));
    // Has to come before SetupForSelectedCharacter: clearing the list afterwards would lose track
    // of the rows just made.
    upgradesEntriesDisplayer->Setup();
    SetupForSelectedCharacter();
}

void ProgressionTrackTestPanelGraphics::SetupForSelectedCharacter() {
    upgradesEntriesDisplayer->SetupForCurrentCharacter();
    statUpgradesBreakdownDisplayer->SetupForCurrentCharacter();
}

void ProgressionTrackTestPanelOpenerButton::OnCreate() {
    button->OnClick.Subscribe(this, &ProgressionTrackTestPanelOpenerButton::Open);
}

REGISTER_QML_TYPES(TrackUpgradeTestEntryGraphics, TestUpgradesEntriesDisplayer, TestStatBreakdownEntryGraphics,
                   TestStatUpgradesBreakdownDisplayer, ProgressionTrackTestPanelGraphics,
                   ProgressionTrackTestPanelOpenerButton);

}  // namespace vellmoor
