#include "run/character_campaign_progression_dao.h"

#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"

namespace vellmoor {

namespace {

using Row = CharacterCampaignProgressionDao;

std::optional<Row> DefaultRowOf(Character character) {
    if (character == Character::Witch) return Row{.CharacterId = static_cast<int>(character)};
    if (character != Character::Swordsman) return std::nullopt;

    // Saves from before there were several heroes keep the campaign's progress in the run's row.
    const ProgressionDao& run = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard);
    return Row{.CharacterId = static_cast<int>(character),
               .IsUnlocked = true,
               .IsVisualUnlocked = true,
               .HighestWorldReached = run.HighestWorldReached,
               .HighestWorldViewed = run.HighestWorldViewed,
               .HighestBattleReached = run.HighestBattleReached};
}

// A reader that overlapped with this one may have stored the row, and changed it, in the meantime.
void InsertUnlessPresent(const Row& row) {
    QStringList columns;
    ForEachField(row, [&](const char* name, const auto&) { columns << name; });
    const QString query = QString("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                              .arg(Row::kRecordName, columns.join(u','), QStringList(columns.size(), "?").join(u','));
    GameDatabase()->WriteQuery<Row>(query, RowOf(row));
}

}  // namespace

Task<std::vector<Row>> CharacterCampaignProgressionDao::GetData() {
    return GameDatabase()->GetTable<Row>();
}

Task<std::optional<Row>> CharacterCampaignProgressionDao::GetData(Character character) {
    auto row = co_await GameDatabase()->GetObjectOrDefault<Row>("CharacterId", character);
    if (row) co_return row;
    row = DefaultRowOf(character);
    if (row) InsertUnlessPresent(*row);
    co_return row;
}

}  // namespace vellmoor
