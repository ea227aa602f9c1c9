/*
 * Stores which chapter chests have been claimed and, for each hero, how far along the track the
 * reach of chests has been reported. Nothing is cached here: each call goes straight to the
 * database it is handed.
 */
#include "modes/chapter_chest/chapter_chest_tables.h"

namespace vellmoor {

Task<> ChapterChestDao::AddClaimedChest(const ChapterChestData& chest, Ref<IDatabase> database) {
    return database->InsertData(ChapterChestDao{chest.Id, chest.Character});
}

Task<std::vector<QString>> ChapterChestDao::GetAllClaimedChestIds(Ref<IDatabase> database) {
    std::vector<QString> ids;
    // The hero column is dropped because chest ids are unique over all tracks, so an id alone
    // tells which chest was claimed.
    for (const ChapterChestDao& row : co_await database->GetTable<ChapterChestDao>()) ids.push_back(row.Id);
    co_return ids;
}

Task<int> ChapterChestAnalyticsDao::GetLastChestUnlockedIndexForCharacter(vellmoor::Character character,
                                                                          Ref<IDatabase> database) {
    const std::optional<ChapterChestAnalyticsDao> row =
        co_await database->GetObjectOrDefault<ChapterChestAnalyticsDao>("Character", static_cast<int>(character));
    // -1 lies just below the first index, 0.
    co_return row ? row->LastChestUnlockedIndex : -1;
}

Task<> ChapterChestAnalyticsDao::UpdateLastChestUnlockedForCharacter(int newChestIndex, vellmoor::Character character,
                                                                     Ref<IDatabase> database) {
    return database->InsertData(ChapterChestAnalyticsDao{character, newChestIndex});
}

}  // namespace vellmoor
