/*
 * Decides which chaos challenges a hero may play, and moves each hero's challenge from Waiting
 * through Completed to Claimed. Creation reads the remote value and the asset, fills the row
 * cache, then writes the remote rewards into a private copy of the entries; later calls work from
 * that copy, the unlock rules and the cache. A start records the current challenge, which the deck
 * lookup and the completion at the run's end read back, and a claim pays what the entry lists.
 * Single status lookups go to the cache first, so a status change must go through
 * SetChallengeStatus, which updates database and cache together.
 */
#include "modes/chaos_challenge/chaos_challenge_service.h"

#include <set>

#include "combat/engine/i_combat_initializer.h"
#include "content/archives/bundle_resources.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "economy/rewards/generic_reward.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "platform/assets/archive.h"
#include "platform/system/error.h"
#include "quests/i_feature_unlock_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_cloud_save_service.h"
#include "ui/hud/i_lower_hud_service.h"

namespace vellmoor {

namespace {

Character SelectedCharacter() {
    return Get<IProgressionManager>()->GetSelectedCharacter();
}

void LogChallengeError(const QString& message) {
    LogError(LoggerTags::ChaosChallenge, message);
}

// An upgrade is written inside its card: "slash+" is the upgrade of "slash".
Ref<CardConfig> LoadDeckCard(const QString& address) {
    // For "slash+" the base is "slash": its card is loaded and that card's CardUpgradeConfig
    // returned. chopped(1) relies on the suffix being one character. An address without a card
    // gives null, and so does a card without an upgrade when one is asked for; GetStarterDeck logs
    // both and leaves them out.
    const bool upgrade = address.endsWith(CardConfig::kUpgradeSuffix);
    const QString base = upgrade ? address.chopped(1) : address;
    if (!Archives::Exists(base)) return nullptr;
    const Ref<CardConfig> card = Archives::Load<CardConfig>(base);
    return upgrade && card ? card->CardUpgradeConfig : card;
}

QString NoEntry(const QString& id) {
    return "Challenge (id=" + id + ") does not have a entry configured";
}

}  // namespace

Task<Ref<ChaosChallengeService>> ChaosChallengeService::Create(Ref<IDatabase> database) {
    // A remote value that is no record of challenges has been logged by the getter, which gives the built-in one.
    ChaosChallengeRemoteConfig remote = RemoteConfigGetter::GetOrDefault<ChaosChallengeRemoteConfig>();
    // Without its challenges the mode has nothing to show, but the game still starts.
    Ref<vellmoor::ChaosChallengeConfig> config;
    try {
        config = co_await vellmoor::ChaosChallengeConfig::LoadAsset();
    } catch (const Error& error) {
        LogChallengeError(error.what());
    }
    // An empty config and not null: the other Create reads its fields without a test, and an empty
    // one simply has no entries or packs.
    if (!config) config = std::make_shared<vellmoor::ChaosChallengeConfig>();
    co_return co_await Create(std::move(database), std::move(remote), std::move(config));
}

Task<Ref<ChaosChallengeService>> ChaosChallengeService::Create(Ref<IDatabase> database,
                                                               ChaosChallengeRemoteConfig remote,
                                                               Ref<vellmoor::ChaosChallengeConfig> config) {
    const auto service = std::make_shared<ChaosChallengeService>();
    service->database_ = std::move(database);
    service->remote_ = std::move(remote);
    // The rewards are added to a copy, so that the loaded asset stays as it was authored.
    service->config_ = std::make_shared<vellmoor::ChaosChallengeConfig>();
    service->config_->ChaosChallengeEntries = config->ChaosChallengeEntries;
    // The list is copied, but its Refs still point at the asset's packs, so a pack must not be
    // changed through the service. The entries are what SetupRewards writes to.
    service->config_->PackConfigs = config->PackConfigs;
    co_await service->Init();
    co_return service;
}

// Works in three passes whose order matters: the packs fill listed, the remote challenges fill
// remoteIds, and the entries are then tested against both sets. A fault does not end the check, so
// one call gives the full list.
QStringList ChaosChallengeService::FaultsOf(const vellmoor::ChaosChallengeConfig& config,
                                            const ChaosChallengeRemoteConfig& remote) {
    QStringList faults;
    std::set<QString> packIds;
    std::set<QString> listed;
    for (std::size_t packIndex = 0; packIndex < config.PackConfigs.size(); ++packIndex) {
        const Ref<ChaosChallengePackConfig>& pack = config.PackConfigs[packIndex];
        if (!pack) {
            faults << QString("Pack %1 is missing").arg(packIndex + 1);
            // A missing pack still uses up its number: with pack 2 null, the next one is still
            // expected to list 3-1, 3-2 and 3-3.
            continue;
        }
        const QString where = "Pack " + pack->Id;
        if (!packIds.insert(pack->Id).second) faults << where + " is listed twice";
        if (pack->ChallengeIds.size() != kChallengesPerPack)
            faults << QString("%1 has %2 challenges, not %3")
                          .arg(where)
                          .arg(pack->ChallengeIds.size())
                          .arg(kChallengesPerPack);
        for (qsizetype position = 0; position < pack->ChallengeIds.size(); ++position) {
            const QString& id = pack->ChallengeIds[position];
            // Both loops count from 0 and the id from 1: packIndex 1 and position 2 expect "2-3".
            const QString expected = QString("%1-%2").arg(packIndex + 1).arg(position + 1);
            if (id != expected) faults << QString("%1 lists %2 where %3 is to be").arg(where, id, expected);
            if (!listed.insert(id).second) faults << "Challenge " + id + " is listed in two places";
            if (!config.GetEntry(id)) faults << where + " lists " + id + ", which has no entry";
        }
    }

    std::set<QString> remoteIds;
    const auto grantable = RewardIdToPathMap::RewardIdToPath();
    for (const ChallengeRemoteConfig& challenge : remote.ChallengeRemoteConfigs) {
        const QString where = "The remote challenge " + challenge.Id;
        if (!remoteIds.insert(challenge.Id).second) faults << where + " is given twice";
        if (!config.GetEntry(challenge.Id)) faults << where + " has no entry";
        for (const RewardIdAmount& reward : challenge.RewardAmounts) {
            // An id that fails either half of this test is one that SetupRewards passes over
            // without a log, so this is where it gets reported.
            const std::optional<RewardIdEnum> id = ParseEnum<RewardIdEnum>(reward.RewardId);
            if (!id || !grantable.contains(*id))
                faults << where + " pays " + reward.RewardId + ", which cannot be granted";
            if (reward.Amount <= 0) faults << where + " pays nothing of " + reward.RewardId;
        }
    }

    std::set<QString> entryIds;
    for (std::size_t position = 0; position < config.ChaosChallengeEntries.size(); ++position) {
        const ChaosChallengeEntry& entry = config.ChaosChallengeEntries[position];
        const QString where = "Challenge " + entry.Id;
        if (!entryIds.insert(entry.Id).second) faults << where + " has two entries";
        // The run world of a challenge is its position, and the run's reports name it back by that position.
        if (entry.Id != FormatWorldIndexToId(static_cast<int>(position)))
            faults << QString("%1 stands at place %2, which is %3")
                          .arg(where)
                          .arg(position + 1)
                          .arg(FormatWorldIndexToId(static_cast<int>(position)));
        if (!listed.contains(entry.Id)) faults << where + " is in no pack";
        if (!remoteIds.contains(entry.Id)) faults << where + " has no remote rule, so it never opens";
        if (entry.starCount < 0 || entry.starCount > 3)
            faults << where + " shows " + QString::number(entry.starCount) + " stars";
        // Heroes from both lists go into one set, so a hero with a layout but no deck, or the
        // reverse, is reported for the half that is absent. A hero in neither list is no fault.
        std::set<Character> heroes;
        for (const ChallengeCharacterWorldConfig& world : entry.CharacterWorldConfig) heroes.insert(world.CharacterJob);
        for (const ChallengeCharacterDeck& deck : entry.CharacterStarterDeck) heroes.insert(deck.CharacterJob);
        for (const Character hero : heroes) {
            const auto world =
                std::ranges::find(entry.CharacterWorldConfig, hero, &ChallengeCharacterWorldConfig::CharacterJob);
            const auto deck =
                std::ranges::find(entry.CharacterStarterDeck, hero, &ChallengeCharacterDeck::CharacterJob);
            if (world == entry.CharacterWorldConfig.end() || !world->ChallengeWorldConfig)
                faults << where + " has no world layout for " + EnumName(hero);
            if (deck == entry.CharacterStarterDeck.end() || deck->StarterDeck.isEmpty())
                faults << where + " has no deck for " + EnumName(hero);
        }
    }
    return faults;
}

Task<> ChaosChallengeService::Init() {
    co_await SetupCache();
    co_await SetupRewards();
}

// Loads the saved rows of all heroes, keyed by the row's Id. GetChallengeDao builds the same key
// with DaoId, so it finds them without another read.
Task<> ChaosChallengeService::SetupCache() {
    for (ChaosChallengeDao& row : co_await ChaosChallengeDao::GetAllChallenges(database_))
        cachedDaos_.insert_or_assign(row.Id, row);
}

Task<> ChaosChallengeService::SetupRewards() {
    const auto addresses = RewardIdToPathMap::RewardIdToPath();
    for (const ChallengeRemoteConfig& challenge : remote_.ChallengeRemoteConfigs) {
        // A challenge listed twice keeps its first rule and rewards.
        if (!unlockRules_.emplace(challenge.Id, challenge.UnlockRule).second) {
            LogChallengeError("Challenge (id=" + challenge.Id + ") is configured twice; the first one holds");
            continue;
        }
        for (const RewardIdAmount& pair : challenge.RewardAmounts) {
            const std::optional<RewardIdEnum> id = ParseEnum<RewardIdEnum>(pair.RewardId);
            if (!id) continue;
            const auto address = addresses.find(*id);
            if (address == addresses.end()) continue;
            // One asset serves all challenges that pay the same id: if two of them pay it, 5 and
            // 10, it is loaded once and each entry gets its own amount. A failed load is not kept,
            // so the next challenge paying that id tries again.
            if (!rewards_.contains(*id)) {
                Ref<GenericReward> reward = co_await BundleResources::LoadAssetAsync<GenericReward>(
                    address->second.Archive, address->second.Name);
                if (!reward) {
                    LogChallengeError("The reward " + pair.RewardId + " could not be loaded");
                    continue;
                }
                rewards_.emplace(*id, std::move(reward));
            }
            if (ChaosChallengeEntry* entry = config_->GetEntry(challenge.Id))
                entry->AddCompletionReward({.RewardIdEnum = *id, .Amount = pair.Amount});
            else
                LogChallengeError(NoEntry(challenge.Id));
        }
    }
}

Task<bool> ChaosChallengeService::IsCurrentCharacterChaosChallengeModeUnlocked() {
    return IsChaosChallengeModeUnlocked(SelectedCharacter());
}

Task<bool> ChaosChallengeService::IsChaosChallengeModeUnlocked(Character hero) {
    return Get<IProgressionManager>()->IsUnlockRuleFulfilled(remote_.ChaosChallengeUnlockRule, hero);
}

Task<ChallengeStatus> ChaosChallengeService::GetCurrentCharacterChaosChallengeStatus(QString challengeId) {
    co_return (co_await GetChallengeDaoForSelectedCharacter(challengeId)).CharacterStatus;
}

Task<bool> ChaosChallengeService::IsCurrentCharacterChaosChallengeUnlocked(QString challengeId) {
    return IsChaosChallengeUnlocked(std::move(challengeId), SelectedCharacter());
}

// The first challenge of a pack opens by its rule alone; each one after it also needs the one before it won by the
// same hero.
Task<bool> ChaosChallengeService::IsChaosChallengeUnlocked(QString challengeId, Character hero) {
    const std::optional<UnlockRule> rule = TryToGetChallengeUnlockRule(challengeId);
    if (!rule) co_return false;
    if (!co_await Get<IProgressionManager>()->IsUnlockRuleFulfilled(*rule, hero)) co_return false;
    const QString previous = config_->FindPreviousChallenge(challengeId);
    if (previous.isEmpty()) co_return true;
    // Completed and Claimed both count as won, so the next challenge opens at the win and does not
    // wait for the reward to be claimed.
    co_return (co_await GetChallengeDao(previous, hero)).CharacterStatus != ChallengeStatus::Waiting;
}

Task<bool> ChaosChallengeService::IsCurrentCharacterPackUnlocked(Ref<ChaosChallengePackConfig> pack) {
    // Tested first because the unlock rule could be fulfilled although the pack's first challenge
    // has no entry or is not available for this hero; IsPackUnlocked does not ask about that.
    if (IsCurrentCharacterPackComingSoon(*pack)) co_return false;
    co_return co_await IsPackUnlocked(pack, SelectedCharacter());
}

bool ChaosChallengeService::IsCurrentCharacterPackComingSoon(const ChaosChallengePackConfig& pack) const {
    return IsPackComingSoonForCharacter(pack, SelectedCharacter());
}

// A pack without challenges, or whose first challenge has no entry, is coming soon for every hero.
bool ChaosChallengeService::IsPackComingSoonForCharacter(const ChaosChallengePackConfig& pack, Character hero) const {
    if (pack.ChallengeIds.isEmpty()) return true;
    const ChaosChallengeEntry* first = config_->GetEntry(pack.ChallengeIds.front());
    return !first || !first->IsAvailableForCharacter(hero);
}

Task<bool> ChaosChallengeService::IsPackUnlocked(Ref<ChaosChallengePackConfig> pack, Character hero) {
    // front() must not be called on an empty list, so this guard comes first. Otherwise a pack is
    // as open as its first challenge.
    if (pack->ChallengeIds.isEmpty()) co_return false;
    co_return co_await IsChaosChallengeUnlocked(pack->ChallengeIds.front(), hero);
}

// While a start is under way its task is given back and the id of the second call is dropped, even
// if it names another challenge. Once that task is completed, the next call begins a new start.
Task<> ChaosChallengeService::StartChallenge(QString challengeId) {
    if (!starting_ || starting_->IsCompleted()) starting_ = Start(std::move(challengeId));
    return *starting_;
}

Task<> ChaosChallengeService::Start(QString challengeId) {
    // The run world of a challenge is its position in the list, from 1; an id given twice takes its last place.
    Ref<WorldProgressionConfig> world;
    int index = 0;
    const auto& entries = config_->ChaosChallengeEntries;
    for (std::size_t position = 0; position < entries.size(); ++position) {
        if (entries[position].Id != challengeId) continue;
        // With the entries 1-1, 1-2, 1-3 and 2-1, starting 2-1 matches at position 3 and gives
        // index 4.
        index = static_cast<int>(position) + 1;
        world = GetWorldProgressionConfig(entries[position]);
    }
    // An unknown id, or a hero without a layout there, ends here before anything changes: the
    // challenge started earlier stays current and the saved progression is not reset.
    if (!world) co_return;
    // Set before the awaits below, so that a deck lookup made during the start already finds this
    // challenge. The reset has to come before the new adventure; the other way round it would wipe
    // the run just begun.
    currentChallengeIndex_ = index;
    currentChallengeId_ = challengeId;
    co_await Get<IProgressionManager>()->ResetProgressionPersistence(CombatModeType::ChaosChallenge);
    co_await StartNewAdventure(currentChallengeIndex_, world, CombatModeType::ChaosChallenge);
}

// Only a Waiting row moves on. Winning a challenge again once it is Completed or Claimed changes
// nothing, so a replay does not bring back a reward already paid.
Task<> ChaosChallengeService::TryToCompleteChallenge(QString challengeId) {
    ChaosChallengeDao row = co_await GetChallengeDaoForSelectedCharacter(challengeId);
    if (row.CharacterStatus == ChallengeStatus::Waiting) SetChallengeStatus(std::move(row), ChallengeStatus::Completed);
}

Task<> ChaosChallengeService::TryToCompleteCurrentChallenge() {
    if (!currentChallengeId_) return {};
    LogInfo(LoggerTags::ChaosChallenge, "Trying to complete challenge " + *currentChallengeId_ + ".");
    return TryToCompleteChallenge(*currentChallengeId_);
}

Task<> ChaosChallengeService::TryToClaimChallenge(QString challengeId) {
    // Finished claims are dropped first: otherwise a claim that ended without paying would be
    // found again below, and a retry would get its old result and never run. A claim still running
    // is shared by a second call, so both callers wait for the same payment.
    std::erase_if(claiming_, [](const auto& claim) { return claim.second.IsCompleted(); });
    const auto claim = claiming_.find(challengeId);
    if (claim != claiming_.end()) return claim->second;
    return claiming_.emplace(challengeId, Claim(challengeId)).first->second;
}

// The Claimed row is saved in the same transaction as what the claim pays, so that a kill at any frame leaves the
// challenge paid and claimed, or neither.
Task<> ChaosChallengeService::Claim(QString challengeId) {
    ChaosChallengeDao row = co_await GetChallengeDaoForSelectedCharacter(challengeId);
    // A Waiting challenge has earned nothing and a Claimed one has been paid. Together with the
    // shared task in TryToClaimChallenge, this keeps a challenge from being paid twice.
    if (row.CharacterStatus != ChallengeStatus::Completed) co_return;
    if (!config_->GetEntry(challengeId)) LogChallengeError(NoEntry(challengeId));
    const std::vector<GenericRewardAmount> rewards = RewardsOf(challengeId);
    // The row is captured by value and handed to the reward service, which runs this as part of
    // the payment. The cache turns to Claimed in the same call, so a status read before it still
    // gives Completed.
    const auto alongside = [this, row]() { SetChallengeStatus(row, ChallengeStatus::Claimed); };
    // Nothing to pay shows no empty popup.
    co_await Get<IGenericRewardService>()->GiveRewardsTogether(rewards, AnalyticsSourceType::ChaosChallenge, alongside,
                                                               {}, !rewards.empty());
    // A challenge without its entry pays nothing, so there is nothing new to upload.
    if (config_->GetEntry(challengeId)) Get<ICloudSaveService>()->UploadLocalSave(kCloudSaveDelaySeconds);
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(false);
}

std::vector<GenericRewardAmount> ChaosChallengeService::RewardsOf(const QString& challengeId) const {
    std::vector<GenericRewardAmount> rewards;
    const ChaosChallengeEntry* entry = config_->GetEntry(challengeId);
    if (!entry) return rewards;
    for (const RewardEnumAmount& pair : entry->GetCompletionRewards()) {
        // None is passed over without a log. An id whose asset is not in rewards_ is logged, and
        // the rewards after it are still paid.
        if (pair.RewardIdEnum == RewardIdEnum::None) continue;
        const auto reward = rewards_.find(pair.RewardIdEnum);
        if (reward == rewards_.end()) {
            LogChallengeError("Trying to give reward not configured in any chaos challenge remote config");
            continue;
        }
        rewards.push_back({.GenericReward = reward->second, .Amount = pair.Amount});
    }
    return rewards;
}

// Without a rule the answer is 0, and unlike in TryToGetChallengeUnlockRule nothing is logged.
int ChaosChallengeService::GetChallengeRelativeWorld(const QString& challengeId) const {
    const auto rule = unlockRules_.find(challengeId);
    return rule == unlockRules_.end() ? 0 : rule->second.WorldIndex;
}

CardConfigs ChaosChallengeService::GetCurrentChallengeStarterDeck() const {
    if (!currentChallengeId_) return {};
    const ChaosChallengeEntry* entry = config_->GetEntry(*currentChallengeId_);
    return entry ? GetStarterDeck(*entry) : CardConfigs{};
}

// Keeps the order and the repeats of the authored list: "slash", "slash", "gone" gives two slash
// cards, and a log line if "gone" does not exist. The hero is the one selected at the time of the
// call, not one remembered from the start.
CardConfigs ChaosChallengeService::GetStarterDeck(const ChaosChallengeEntry& entry) const {
    const auto deck =
        std::ranges::find(entry.CharacterStarterDeck, SelectedCharacter(), &ChallengeCharacterDeck::CharacterJob);
    if (deck == entry.CharacterStarterDeck.end()) return {};
    CardConfigs cards;
    for (const QString& address : deck->StarterDeck) {
        if (Ref<CardConfig> card = LoadDeckCard(address))
            cards.push_back(std::move(card));
        else
            LogChallengeError("Challenge (id=" + entry.Id + ") has no card " + address);
    }
    return cards;
}

Ref<WorldProgressionConfig> ChaosChallengeService::GetWorldProgressionConfig(const ChaosChallengeEntry& entry) const {
    const auto world = std::ranges::find(entry.CharacterWorldConfig, SelectedCharacter(),
                                         &ChallengeCharacterWorldConfig::CharacterJob);
    return world == entry.CharacterWorldConfig.end() ? nullptr : world->ChallengeWorldConfig;
}

// Only the swordsman's challenges count: the badge never shows for another hero.
Task<bool> ChaosChallengeService::HasAnyPendingChallenge() {
    if (!co_await IsCurrentCharacterChaosChallengeModeUnlocked()) co_return false;
    if (!HasAnyConfiguredChallengeForCharacter()) co_return false;
    co_return co_await HasAnyUnbeatenChallenge();
}

bool ChaosChallengeService::HasAnyConfiguredChallengeForCharacter() const {
    return SelectedCharacter() == Character::Swordsman;
}

// A challenge is unbeaten while its hero has no row for it in a pack that is open, or a row still Waiting.
Task<bool> ChaosChallengeService::HasAnyUnbeatenChallenge() {
    const std::vector<ChaosChallengeDao> rows = co_await ChaosChallengeDao::GetAllChallenges(database_);
    if (std::ranges::any_of(
            rows, [](const ChaosChallengeDao& row) { return row.CharacterStatus == ChallengeStatus::Waiting; }))
        co_return true;
    const Character hero = SelectedCharacter();
    for (const Ref<ChaosChallengePackConfig>& pack : config_->PackConfigs) {
        // The first pack that is not open ends the search, and the packs after it are not looked
        // at. With a row for each challenge of pack 1, none of the rows Waiting, and pack 2
        // closed, the answer is false.
        if (!co_await IsCurrentCharacterPackUnlocked(pack)) co_return false;
        for (const QString& id : pack->ChallengeIds) {
            const QString key = ChaosChallengeDao::DaoId(id, hero);
            if (std::ranges::none_of(rows, [&](const ChaosChallengeDao& row) { return row.Id == key; })) co_return true;
        }
    }
    co_return false;
}

std::optional<UnlockRule> ChaosChallengeService::TryToGetChallengeUnlockRule(const QString& challengeId) const {
    const auto rule = unlockRules_.find(challengeId);
    if (rule != unlockRules_.end()) return rule->second;
    LogChallengeError("Challenge (id=" + challengeId + ") does not have an unlock rule");
    return std::nullopt;
}

// The row is queued, and the cache shows it at once.
void ChaosChallengeService::SetChallengeStatus(ChaosChallengeDao row, ChallengeStatus status) {
    row.CharacterStatus = status;
    // Both writes are needed: GetChallengeDao answers from the cache, so with the database alone
    // it would go on giving the old status, and with the cache alone the change would be lost at a
    // restart.
    database_->InsertData(row);
    cachedDaos_.insert_or_assign(row.Id, row);
}

Task<ChaosChallengeDao> ChaosChallengeService::GetChallengeDaoForSelectedCharacter(QString challengeId) {
    return GetChallengeDao(std::move(challengeId), SelectedCharacter());
}

// A read that finishes after another of the same key keeps the row that is cached already.
Task<ChaosChallengeDao> ChaosChallengeService::GetChallengeDao(QString challengeId, Character hero) {
    const QString key = ChaosChallengeDao::DaoId(challengeId, hero);
    if (const auto cached = cachedDaos_.find(key); cached != cachedDaos_.end()) co_return cached->second;
    ChaosChallengeDao row = co_await ChaosChallengeDao::GetChallenge(challengeId, hero, database_);
    // While the read was awaited, SetChallengeStatus may have stored a newer row under this key.
    // emplace leaves that one in place and returns it; insert_or_assign would put the older status
    // back.
    co_return cachedDaos_.emplace(key, std::move(row)).first->second;
}

// The announcements test at each run's end whether the bounties have unlocked.
[[maybe_unused]] const bool kUnlockTested = FeatureUnlockRegisterer::RegisterUnlockTest(
    FeatureUnlockName::ChaosBounty, [](int) -> IFeatureUnlockService::UnlockTest {
        // The service is fetched when the test runs and not at registration, which happens at
        // static initialisation, when no service need exist yet. The test asks for the swordsman
        // whichever hero is selected.
        return [] { return Get<IChaosChallengeService>()->IsChaosChallengeModeUnlocked(Character::Swordsman); };
    });

}  // namespace vellmoor
