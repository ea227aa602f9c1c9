#pragma once

#include <map>

#include "modes/i_chapter_chest_service.h"
#include "platform/async/event.h"

namespace vellmoor {

class IDatabase;

// Keeps every hero's track of chapter chests and which of them is the hero's current one. The tracks are built once,
// from the remote list and the claimed rows; each claim moves its hero's current chest on.
class ChapterChestService : public IChapterChestService {
public:
    static constexpr int CHEST_DISPLAY_AMOUNT = 4;

    // With the remote "ChapterChests".
    static Task<Ref<ChapterChestService>> Create(Ref<IDatabase> database);
    static Task<Ref<ChapterChestService>> Create(Ref<IDatabase> database, ChapterChestRemoteConfig config);
    // What makes a list unfit for the tracks: a hero whose entries do not stand together or are fewer than four, or a
    // chest id given twice. Empty when there is none.
    static QString FaultOf(const ChapterChestRemoteConfig& config);
    // What the content check refuses besides: a hero's ids that do not count on from 1 without a gap, a chest reached
    // before the one ahead of it, an empty chest.
    static QString ContentFaultOf(const ChapterChestRemoteConfig& config);

    // Whether the hero's record meets the chest's rule.
    static Task<bool> HasBeenReached(ChapterChestData chest);

    Task<> ClaimCurrentChestReward() override;
    bool IsClaiming() const override { return claiming_ && !claiming_->IsCompleted(); }
    Task<std::vector<ChestDataWithState>> GetDisplayChests() override;
    Task<> CacheCharacterChestInfo() override;
    void SubscribeToOnChestOpened(Owner owner, std::function<void(bool)> callback) override;
    void UnsubscribeToOnChestOpened(const Owner& owner) override;
    Task<int> GetNumberOfClaimedChests(Character character) override;
    Task<int> GetNumberOfUnlockedChests(Character character) override;
    void SendChestUnlockAnalyticsIfShould() override;

private:
    struct CharChestTrackInfo {
        int currentChestIndex = 0;
        std::vector<ChapterChestData> chests;

        const ChapterChestData& CurrentChest() const { return chests.at(currentChestIndex); }
        bool CurrentChestIsLastOne() const { return static_cast<int>(chests.size()) == currentChestIndex + 1; }
        // The first chest not claimed, else the last.
        void MoveToFirstUnclaimed(const std::vector<QString>& claimedIds);
    };

    Task<ChestState> GetChestState(ChapterChestData chest, std::optional<std::vector<QString>> claimedIds);
    Task<> Claim();
    bool ShouldUpdateTrackGraphics(const std::vector<ChestDataWithState>& window) const;
    Task<std::vector<ChestDataWithState>> SelectCharacterChestDataWithStates(Character character, int startingIndex,
                                                                             int chestAmount);
    CharChestTrackInfo& GetCharacterChestInfo(Character character);
    CharChestTrackInfo& GetCurrentCharacterChestInfo();
    Task<> ReportUnlocks();
    Task<> AdjustLastChestUnlockedIfNeeded();
    Task<int> RecursivelyFindLastChestUnlockedIndex(Character character, int lastChestUnlockedIndex);

    Ref<IDatabase> database_;
    ChapterChestRemoteConfig remoteConfig_;
    std::map<Character, CharChestTrackInfo> characterChestTrackInfo_;
    Event<bool> onChestOpened_;
    // A second claim while one is under way waits for it.
    std::optional<Task<>> claiming_;
};

}  // namespace vellmoor
