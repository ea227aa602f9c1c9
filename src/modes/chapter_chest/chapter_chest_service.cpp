/*
 * Keeps one track of chests per hero, tells which chest can be claimed, pays it out and reports
 * newly reached ones. Create fills the tracks through CacheCharacterChestInfo before it hands out
 * the service, placing each track's current index by the claimed ids in the database.
 * GetChestState weighs those ids, the hero's record and that index, and the claim and the display
 * window both rest on it. Claim moves the index on together with the saved claim and then tells
 * the subscribers. Unlock reports follow an index of their own in the database.
 */
#include "modes/chapter_chest/chapter_chest_service.h"

#include <set>

#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "economy/currency_analytics_data.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "modes/chapter_chest/chapter_chest_analytics.h"
#include "modes/chapter_chest/chapter_chest_tables.h"
#include "platform/system/error.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

namespace {

Character SelectedCharacter() {
    return Get<IProgressionManager>()->GetSelectedCharacter();
}

bool Contains(const std::vector<QString>& ids, const QString& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// A hero's chests are named after the hero and counted from 1: "swordsman-1", "swordsman-2" ...
QString ExpectedId(Character character, int position) {
    // The position counts from 0 and the id from 1, so position 0 gives "swordsman-1".
    return EnumName(character).toLower() + '-' + QString::number(position + 1);
}

}  // namespace

// A remote list that cannot make the tracks gives way to the built-in one.
Task<Ref<ChapterChestService>> ChapterChestService::Create(Ref<IDatabase> database) {
    ChapterChestRemoteConfig config = RemoteConfigGetter::GetUsableOrDefault<ChapterChestRemoteConfig>(
        [](const ChapterChestRemoteConfig& remote) { return FaultOf(remote); });
    co_return co_await Create(std::move(database), std::move(config));
}

Task<Ref<ChapterChestService>> ChapterChestService::Create(Ref<IDatabase> database, ChapterChestRemoteConfig config) {
    const auto service = std::make_shared<ChapterChestService>();
    service->database_ = std::move(database);
    service->remoteConfig_ = std::move(config);
    // Has to finish before the service is returned, because the lookups throw for a hero without a
    // track.
    co_await service->CacheCharacterChestInfo();
    co_return service;
}

// Gives the first fault that would spoil the tracks or their window, or an empty string when there
// is none. An empty list passes.
QString ChapterChestService::FaultOf(const ChapterChestRemoteConfig& config) {
    const auto& entries = config.ChapterChestProgression;
    std::set<Character> heroesDone;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Character hero = entries[index].Character;
        // Entries that carry on the same hero's group are skipped, so the insert below runs once
        // per group and fails when a hero comes back: swordsman, swordsman, witch, swordsman is
        // refused at index 3.
        if (index > 0 && entries[index - 1].Character == hero) continue;
        if (!heroesDone.insert(hero).second)
            return QString("The chests of %1 do not stand together (again at %2)").arg(EnumName(hero)).arg(index);
    }
    // One set serves all heroes, because a claim is matched by the chest id alone: an id shared by
    // two heroes would count as claimed for both.
    std::set<QString> ids;
    for (std::size_t first = 0; first < entries.size();) {
        const Character hero = entries[first].Character;
        std::size_t end = first;
        for (; end < entries.size() && entries[end].Character == hero; ++end) {
            if (!ids.insert(entries[end].Id).second) return "The chest id " + entries[end].Id + " is given twice";
        }
        if (end - first < CHEST_DISPLAY_AMOUNT) {
            return QString("%1 has %2 chests; the track shows %3")
                .arg(EnumName(hero))
                .arg(end - first)
                .arg(CHEST_DISPLAY_AMOUNT);
        }
        // `end` is one past the hero's last chest, which is where the next hero's group begins.
        first = end;
    }
    return {};
}

// Stricter than FaultOf, which runs first so that each hero's chests are known to stand together
// here. It adds that ids are numbered without gaps, that unlock rules do not go backwards and that
// each chest holds a reward.
QString ChapterChestService::ContentFaultOf(const ChapterChestRemoteConfig& config) {
    if (QString fault = FaultOf(config); !fault.isEmpty()) return fault;
    const auto& entries = config.ChapterChestProgression;
    for (std::size_t first = 0; first < entries.size();) {
        const Character hero = entries[first].Character;
        std::size_t end = first;
        for (; end < entries.size() && entries[end].Character == hero; ++end) {
            const ChapterChestData& chest = entries[end];
            const int position = static_cast<int>(end - first);
            if (chest.Id != ExpectedId(hero, position)) {
                return QString("The chest %1 leaves a gap: chest %2 of %3 is to be %4")
                    .arg(chest.Id)
                    .arg(position + 1)
                    .arg(EnumName(hero), ExpectedId(hero, position));
            }
            // Equal rules pass, so two neighbouring chests may open at the same battle.
            if (position > 0 && chest.UnlockRule.CompareTo(entries[end - 1].UnlockRule) < 0)
                return "The chest " + chest.Id + " is reached before the one ahead of it";
            if (chest.Rewards.empty()) return "The chest " + chest.Id + " holds nothing";
        }
        first = end;
    }
    return {};
}

Task<bool> ChapterChestService::HasBeenReached(ChapterChestData chest) {
    // The record is that of the chest's own hero, who need not be the selected one.
    const RunHighscore record = co_await Get<IProgressionManager>()->GetCharacterRunHighscore(chest.Character);
    co_return UnlockRule{.WorldIndex = record.ReachedWorld, .BattleIndex = record.ReachedBattle}.IsFulfilledBy(
        chest.UnlockRule);
}

void ChapterChestService::CharChestTrackInfo::MoveToFirstUnclaimed(const std::vector<QString>& claimedIds) {
    // The index goes to the first gap, not past the last claim: with chests 1 and 3 of 5 claimed
    // it becomes 1, the second chest. When all are claimed it rests on the last chest, so there is
    // still a current one, which then reads as Claimed. The track must not be empty, or the index
    // would be -1.
    const auto unclaimed =
        std::ranges::find_if(chests, [&](const ChapterChestData& chest) { return !Contains(claimedIds, chest.Id); });
    currentChestIndex =
        unclaimed == chests.end() ? static_cast<int>(chests.size()) - 1 : static_cast<int>(unclaimed - chests.begin());
}

// The list is read as it comes: a remote list whose chest is put before a claimed one makes that chest the current
// one, so that it can still be claimed.
Task<> ChapterChestService::CacheCharacterChestInfo() {
    const std::vector<QString> claimedIds = co_await ChapterChestDao::GetAllClaimedChestIds(database_);
    characterChestTrackInfo_.clear();
    std::optional<Character> previous;
    for (const ChapterChestData& chest : remoteConfig_.ChapterChestProgression) {
        if (chest.Character != previous) {
            // Emplace reports false when the hero already has a track, which means that the list
            // has come back to that hero. This also covers a config passed straight to the second
            // Create, which does not go through FaultOf.
            if (!characterChestTrackInfo_.emplace(chest.Character, CharChestTrackInfo{}).second)
                throw Error("The chapter chests of " + EnumName(chest.Character) + " do not stand together");
            previous = chest.Character;
        }
        characterChestTrackInfo_[chest.Character].chests.push_back(chest);
    }
    // Done once the tracks are full, since the search needs the whole list of a hero's chests.
    for (auto& [character, track] : characterChestTrackInfo_) track.MoveToFirstUnclaimed(claimedIds);
    AdjustLastChestUnlockedIfNeeded();
}

// Claimed is tested first, then Claimable, which needs the chest to be both reached and the hero's
// current one. With the second chest current and the first four reached, the third and fourth
// still read as Locked. Without a list of claimed ids it reads them from the database.
Task<ChestState> ChapterChestService::GetChestState(ChapterChestData chest,
                                                    std::optional<std::vector<QString>> claimedIds) {
    if (!claimedIds) claimedIds = co_await ChapterChestDao::GetAllClaimedChestIds(database_);
    if (Contains(*claimedIds, chest.Id)) co_return ChestState::Claimed;
    if (co_await HasBeenReached(chest) && GetCharacterChestInfo(chest.Character).CurrentChest().Id == chest.Id)
        co_return ChestState::Claimable;
    co_return ChestState::Locked;
}

Task<> ChapterChestService::ClaimCurrentChestReward() {
    // A call made while a claim is running gets that same task, so a double tap pays once. A
    // finished task is replaced by a new claim.
    if (!claiming_ || claiming_->IsCompleted()) claiming_ = Claim();
    return *claiming_;
}

// The claimed row, the rewards and the move to the next chest are saved in one transaction, so a kill at any frame
// leaves the chest paid and claimed, or neither.
Task<> ChapterChestService::Claim() {
    const Character character = SelectedCharacter();
    // Copied, because the track's index moves on further down while this chest is still needed for
    // its id and its event.
    const ChapterChestData chest = GetCharacterChestInfo(character).CurrentChest();
    std::vector<QString> claimedIds = co_await ChapterChestDao::GetAllClaimedChestIds(database_);
    // A chest that is locked or already claimed ends the claim here, with nothing paid and no
    // subscriber told.
    if (co_await GetChestState(chest, claimedIds) != ChestState::Claimable) co_return;

    const std::vector<GenericRewardAmount> rewards = co_await GenericRewardAssetLoader::GetAllRewards(chest.Rewards);
    const bool shouldUpdateTrackGraphics = ShouldUpdateTrackGraphics(co_await GetDisplayChests());
    const QString sourceName = CurrencySourceNames::Get(AnalyticsSourceType::ChapterChests) + '_' + chest.Id;
    // Claims wait for each other, so the ids read above are still all that are claimed.
    const auto alongside = [this, character, chest, claimedIds]() mutable {
        ChapterChestDao::AddClaimedChest(chest, database_);
        // Adding the id to the lambda's own copy lets the search below step past this chest
        // without another read of the database.
        claimedIds.push_back(chest.Id);
        GetCharacterChestInfo(character).MoveToFirstUnclaimed(claimedIds);
        // Told as the chest is paid, while its rewards are still on show.
        SendAnalytics<ChapterChestClaimedAnalytics>(chest);
    };
    co_await Get<IGenericRewardService>()->GiveRewardsTogether(rewards, AnalyticsSourceType::ChapterChests, alongside,
                                                               sourceName);
    // Comes after the rewards have been given, so a subscriber that asks for the window again
    // finds the next chest current.
    onChestOpened_(shouldUpdateTrackGraphics);
}

// Read before the current chest moves on: whether the claim makes the next window start one chest further on.
bool ChapterChestService::ShouldUpdateTrackGraphics(const std::vector<ChestDataWithState>& window) const {
    if (window.size() < 3) return false;
    const auto track = characterChestTrackInfo_.find(window[1].data.Character);
    if (track == characterChestTrackInfo_.end()) return false;
    // At index 0 the window starts at 0 both before and after the claim. Near the end the third
    // chest shown is already the track's last, so the window stays put too. In a track of 8 with
    // index 3 current, the window starts at 2 and the third chest is index 4, so the answer is
    // true: after the claim it starts at 3.
    return track->second.currentChestIndex != 0 && window[2].data.Id != track->second.chests.back().Id;
}

Task<std::vector<ChestDataWithState>> ChapterChestService::GetDisplayChests() {
    const Character character = SelectedCharacter();
    const CharChestTrackInfo& track = GetCharacterChestInfo(character);
    const int current = track.currentChestIndex;
    const int last = static_cast<int>(track.chests.size()) - 1;
    // The window normally starts one chest before the current one. In a track of 8, index 0 starts
    // at 0 and index 3 at 2, while indexes 6 and 7 both start at 5 and show the last three chests.
    int first = current - 1;
    int amount = CHEST_DISPLAY_AMOUNT;
    if (current == 0) {
        first = 0;
    } else if (current == last) {
        first = current - 2;
        amount = 3;
    } else if (current + 1 >= last) {
        amount = 3;
    }
    // A track shorter than the window shows what it has.
    first = std::max(first, 0);
    // Cuts the window at the track's end, as the selection reads by at(), which throws past it.
    // With index 5 of 8 current, the window starts at 4 and can hold four chests at most.
    amount = std::min(amount, last + 1 - first);
    co_return co_await SelectCharacterChestDataWithStates(character, first, amount);
}

Task<std::vector<ChestDataWithState>> ChapterChestService::SelectCharacterChestDataWithStates(Character character,
                                                                                              int startingIndex,
                                                                                              int chestAmount) {
    // Copied because the loop waits between chests, and a rebuild of the tracks would leave a
    // reference dangling. The claimed ids are read once, so the whole window is judged by the same
    // list.
    const std::vector<ChapterChestData> chests = GetCharacterChestInfo(character).chests;
    const std::vector<QString> claimedIds = co_await ChapterChestDao::GetAllClaimedChestIds(database_);
    std::vector<ChestDataWithState> window;
    for (int index = startingIndex; index < startingIndex + chestAmount; ++index) {
        const ChapterChestData& chest = chests.at(index);
        window.push_back({chest, co_await GetChestState(chest, claimedIds)});
    }
    co_return window;
}

ChapterChestService::CharChestTrackInfo& ChapterChestService::GetCharacterChestInfo(Character character) {
    const auto track = characterChestTrackInfo_.find(character);
    // The reference returned points into the track map, so Claim can move the index through it; it
    // holds until the tracks are rebuilt.
    if (track == characterChestTrackInfo_.end()) throw Error(EnumName(character) + " has no chapter chests");
    return track->second;
}

ChapterChestService::CharChestTrackInfo& ChapterChestService::GetCurrentCharacterChestInfo() {
    return GetCharacterChestInfo(SelectedCharacter());
}

void ChapterChestService::SubscribeToOnChestOpened(Owner owner, std::function<void(bool)> callback) {
    onChestOpened_.Subscribe(std::move(owner), std::move(callback));
}

void ChapterChestService::UnsubscribeToOnChestOpened(const Owner& owner) {
    onChestOpened_.Unsubscribe(owner);
}

Task<int> ChapterChestService::GetNumberOfClaimedChests(Character character) {
    const CharChestTrackInfo& track = GetCharacterChestInfo(character);
    const ChapterChestData last = track.chests.back();
    const int current = track.currentChestIndex;
    const int count = static_cast<int>(track.chests.size());
    // The chests ahead of the current one are all claimed, so its index is their number: index 4
    // means 4. With all 8 claimed the index rests at 7, and the claimed last chest is what turns
    // the answer into 8.
    co_return Contains(co_await ChapterChestDao::GetAllClaimedChestIds(database_), last.Id) ? count : current;
}

Task<int> ChapterChestService::GetNumberOfUnlockedChests(Character character) {
    // The stored index counts from 0, with -1 for none, so 4 gives 5 chests and -1 gives 0.
    co_return co_await ChapterChestAnalyticsDao::GetLastChestUnlockedIndexForCharacter(character, database_) + 1;
}

void ChapterChestService::SendChestUnlockAnalyticsIfShould() {
    ReportUnlocks();
}

Task<> ChapterChestService::ReportUnlocks() {
    const Character character = SelectedCharacter();
    const int last = co_await ChapterChestAnalyticsDao::GetLastChestUnlockedIndexForCharacter(character, database_);
    const std::vector<ChapterChestData> chests = GetCharacterChestInfo(character).chests;
    const int count = static_cast<int>(chests.size());
    // Nothing is left to report when the stored index is at the last chest or, after a list has
    // become shorter, past it.
    if (last + 1 >= count) co_return;
    int newLast = last;
    // Stops at the first chest not yet reached. From a stored index of 1 with the chests at 2 and
    // 3 reached and 4 not, the new index is 3.
    for (int index = last + 1; index < count && co_await HasBeenReached(chests[index]); ++index) ++newLast;
    if (newLast == last) co_return;
    const int chestsUnlocked = std::min(newLast + 1, count - 1) - std::max(0, last);
    // Saved before the event goes out, because the event reads its unlocked total from this index.
    // A later call then starts after it and does not report the same chests again.
    co_await ChapterChestAnalyticsDao::UpdateLastChestUnlockedForCharacter(newLast, character, database_);
    SendAnalytics<ChapterChestUnlockedAnalytics>(chests[newLast], chestsUnlocked);
}

// The stored index drops to the highest chest at or below it that is claimed or ready, so that reached chests past
// a hero's current one are reported again once they can be claimed.
Task<> ChapterChestService::AdjustLastChestUnlockedIfNeeded() {
    for (const Character character : co_await Get<IProgressionManager>()->GetUnlockedCharacters()) {
        // A hero without a track is passed over, as the lookup below would throw for one.
        if (!characterChestTrackInfo_.contains(character)) continue;
        const int last = co_await ChapterChestAnalyticsDao::GetLastChestUnlockedIndexForCharacter(character, database_);
        if (last == -1) continue;
        const int found = co_await RecursivelyFindLastChestUnlockedIndex(character, last);
        if (found != last) ChapterChestAnalyticsDao::UpdateLastChestUnlockedForCharacter(found, character, database_);
    }
}

// Walks down from the stored index to the first chest that is not Locked, or gives -1 when there
// is none. With 5 stored, index 2 claimable and nothing claimed after it, 5, 4 and 3 are Locked
// and the answer is 2, so the next report starts at 3.
Task<int> ChapterChestService::RecursivelyFindLastChestUnlockedIndex(Character character, int lastChestUnlockedIndex) {
    const std::vector<ChapterChestData> chests = GetCharacterChestInfo(character).chests;
    // A stored index past the track's end counts from its last chest.
    for (int index = std::min(lastChestUnlockedIndex, static_cast<int>(chests.size()) - 1); index >= 0; --index) {
        if (co_await GetChestState(chests[index], std::nullopt) != ChestState::Locked) co_return index;
    }
    co_return -1;
}

}  // namespace vellmoor
