/*
 * Grants lists of rewards and shows them to the player one grant at a time. A grant describes each
 * reward, gives it, waits for its turn, opens the rewards popup and then the chests. Its place in
 * queue_ lasts as long as its ticket, a shared Lifetime that is passed along down to OpenChests.
 * The grant that is first when it starts also holds the wallets at their old amounts; a later one
 * records their state when its turn comes. GiveRewards waits between rewards, while
 * GiveRewardsTogether makes its writes in one stretch.
 */
#include "economy/rewards/generic_reward_service.h"

#include "content/archives/required_asset.h"
#include "core/logging/i_logger.h"
#include "economy/i_currency_tracker.h"
#include "economy/rewards/generic_reward.h"
#include "economy/rewards/generic_reward_popup_graphics.h"
#include "economy/rewards/generic_reward_spawner.h"
#include "economy/rewards/popup_chest_graphics.h"
#include "run/i_progression_manager.h"
#include "storage/writes_together.h"
#include "ui/hud/i_global_hud.h"
#include "ui/hud/i_lower_hud_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using Granted = IGenericRewardService::Granted;
using CurrencyData = RewardsAnimationCacheData::CurrencyData;

// A later reward of the same credit finds the wallet as the first one left it, and takes over what that one found.
void KeepFirstWalletState(CurrencyData& currency, const Granted& earlier) {
    for (const RewardsAnimationCacheData& data : earlier) {
        const auto first = std::ranges::find(data.CurrencyDatas, currency.Credit, &CurrencyData::Credit);
        if (first == data.CurrencyDatas.end()) continue;
        currency.WasWalletShown = first->WasWalletShown;
        currency.WasWalletAutoUpdating = first->WasWalletAutoUpdating;
        // Take two soft currency rewards and a hidden wallet. The first reward opens the wallet,
        // so the second would record it as shown. RestoreWallets goes through them in order and
        // the last flags win, so without this copy the wallet would stay open.
        return;
    }
}

// The wallet goes on showing the old amount until the popup's fly-in brings the rest.
void HoldWallet(Credits credit) {
    const auto hud = Get<IGlobalHud>();
    if (!hud->HasWallet(credit)) return;
    // Has to happen before the grant, or the wallet would already show the new amount.
    hud->SetWalletAutoUpdate(credit, false);
    if (!hud->IsWalletShown(credit)) hud->TryShowWallet(credit);
}

// Replaces flags that were read at the time of the grant, when an earlier grant may have been
// holding the same wallets.
void RecordWalletStates(Granted& granted) {
    const auto hud = Get<IGlobalHud>();
    for (RewardsAnimationCacheData& data : granted) {
        for (CurrencyData& currency : data.CurrencyDatas) {
            if (!hud->HasWallet(currency.Credit)) continue;
            currency.WasWalletShown = hud->IsWalletShown(currency.Credit);
            currency.WasWalletAutoUpdating = hud->IsWalletAutoUpdate(currency.Credit);
        }
    }
}

Task<std::vector<GenericRewardAmount>> LoadRewards(std::vector<RewardEnumAmount> rewardAmounts) {
    const auto addresses = RewardIdToPathMap::RewardIdToPath();
    std::vector<GenericRewardAmount> rewards;
    for (const auto& [id, amount] : rewardAmounts) {
        if (const auto found = addresses.find(id); found != addresses.end()) {
            rewards.push_back(
                {co_await LoadRequiredAsset<GenericReward>(found->second.Archive, found->second.Name), amount});
        } else {
            // An unknown id is logged and left out, so three ids with one unknown give two
            // rewards, and the others are still granted.
            LogError(LoggerTags::Currency, "Error trying to find path for reward: " + EnumName(id));
        }
    }
    co_return rewards;
}

// What the popup shows of a reward before it is given: a currency's wallet as the first reward of that credit found
// it, held for the popup when the grant has the wallets.
RewardsAnimationCacheData TakeWallets(RewardsAnimationCacheData before, const Granted& earlier, bool holdsWallets) {
    // The flags in `before` were read by the caller, ahead of the changes that HoldWallet makes
    // here.
    for (CurrencyData& currency : before.CurrencyDatas) {
        KeepFirstWalletState(currency, earlier);
        if (holdsWallets) HoldWallet(currency.Credit);
    }
    return before;
}

// A currency is shown as it was before it was given, so that the wallet can count up to it; the rest as given.
void KeepGiven(RewardsAnimationCacheData& shown, RewardsAnimationCacheData given) {
    // A token is described as a kind before the grant and as a currency after it, and a chest as
    // closed and then with its item. Neither has currency entries beforehand, so the granted
    // description takes over.
    if (shown.CurrencyDatas.empty()) shown = std::move(given);
}

}  // namespace

Task<Granted> GenericRewardService::GiveRewards(std::vector<RewardEnumAmount> rewardAmounts,
                                                AnalyticsSourceType sourceType, bool showFeedback) {
    // The assets are loaded before the inner call queues its ticket, so a grant's place depends on
    // when its loading is done.
    co_return co_await GiveRewards(co_await LoadRewards(rewardAmounts), sourceType, showFeedback, {}, {});
}

Task<Granted> GenericRewardService::GiveRewards(std::vector<GenericRewardAmount> genericRewardAmounts,
                                                AnalyticsSourceType sourceType, bool showFeedback,
                                                std::function<void()> onPopupClosed, QString sourceNameOverride) {
    // The queue refers to this lifetime without keeping it alive. If the grant throws, the ticket
    // goes with the coroutine and its place lapses.
    const Ticket ticket = std::make_shared<Lifetime>();
    if (showFeedback) queue_.emplace_back(*ticket);
    // While another grant is being shown, the wallets are that grant's.
    const bool holdsWallets = showFeedback && IsFirstInQueue(ticket);

    Granted granted;
    try {
        for (const GenericRewardAmount& reward : genericRewardAmounts) {
            // Described before it is given, because the description has to carry the wallet flags
            // from before the grant.
            const auto before = co_await reward.GenericReward->GetAnimationCacheData(reward.Amount);
            // Added to the list before the grant itself, so that a throw while giving still
            // restores the wallet just held for this reward.
            granted.push_back(TakeWallets(before, granted, holdsWallets));
            KeepGiven(granted.back(), co_await reward.GenericReward->GiveAndGetAnimationCacheData(
                                          reward.Amount, sourceType, sourceNameOverride));
        }
    } catch (...) {
        // A grant that does not hold the wallets has not touched them and must leave them to the
        // one that does.
        if (holdsWallets) GenericRewardPopupGraphics::RestoreWallets(granted);
        throw;
    }

    if (showFeedback) granted = co_await ShowInTurn(std::move(granted), onPopupClosed, ticket, holdsWallets);
    // Runs after the popup has closed when there is feedback, and directly after the grant
    // otherwise. The lower HUD may be absent.
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(true);
    co_return granted;
}

Task<Granted> GenericRewardService::GiveRewardsTogether(std::vector<GenericRewardAmount> genericRewardAmounts,
                                                        AnalyticsSourceType sourceType, std::function<void()> alongside,
                                                        QString sourceNameOverride, bool showFeedback,
                                                        std::function<void(const Granted&)> given) {
    // What a random token would wait for is read first, so that nothing is awaited between the writes.
    const bool hasSeveralHeroes = co_await HasSeveralHeroes();
    // Taken after the wait above, so the place in the queue counts from here.
    const Ticket ticket = std::make_shared<Lifetime>();
    if (showFeedback) queue_.emplace_back(*ticket);
    const bool holdsWallets = showFeedback && IsFirstInQueue(ticket);

    Granted granted;
    try {
        // All descriptions, and the waiting that they need, are finished before the first write.
        // Each reward adds exactly one entry, so granted[i] belongs to reward i in the loop below.
        for (const auto& [reward, amount] : genericRewardAmounts)
            granted.push_back(TakeWallets(co_await reward->GetAnimationCacheData(amount), granted, holdsWallets));
        // Covers the rest of the try block: `alongside`, the grants and `given`. There must be no
        // co_await among them, or other code could run between the writes.
        const WritesTogether together;
        if (alongside) alongside();
        for (std::size_t i = 0; i < genericRewardAmounts.size(); ++i) {
            const auto& [reward, amount] = genericRewardAmounts[i];
            // A reward that cannot be given without waiting, such as a chest, throws here.
            KeepGiven(granted[i], reward->GiveAtOnce(amount, sourceType, sourceNameOverride, hasSeveralHeroes));
        }
        // Sees the finished list while the writes are still grouped, and before any popup is
        // shown.
        if (given) given(granted);
    } catch (...) {
        if (holdsWallets) GenericRewardPopupGraphics::RestoreWallets(granted);
        throw;
    }

    if (showFeedback) granted = co_await ShowInTurn(std::move(granted), {}, ticket, holdsWallets);
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(true);
    co_return granted;
}

Task<Granted> GenericRewardService::GiveRewardsTogether(std::vector<RewardEnumAmount> rewardAmounts,
                                                        AnalyticsSourceType sourceType, std::function<void()> alongside,
                                                        bool showFeedback) {
    co_return co_await GiveRewardsTogether(co_await LoadRewards(rewardAmounts), sourceType, std::move(alongside), {},
                                           showFeedback);
}

Task<Granted> GenericRewardService::ShowInTurn(Granted granted, std::function<void()> onPopupClosed, Ticket ticket,
                                               bool holdsWallets) {
    const auto flow = Get<IScreenFlowController>();
    // Being first is not enough, since a popup or a transition may come from elsewhere. If a
    // rewards popup were open, Open would call back at once and these rewards would never be
    // shown.
    co_await Until([&] {
        return IsFirstInQueue(ticket) && !flow->IsInTransition() && !flow->IsPopupOpen(Screens::ChestPopup) &&
               !flow->IsPopupOpen(Screens::GenericRewardsPopup);
    });
    // Now that it is this grant's turn, the wallets are no longer held for an earlier one, and
    // their present state is the one to return to. A grant that held them from the start keeps the
    // flags it took then.
    if (!holdsWallets) RecordWalletStates(granted);
    co_await ShowRewards(granted, onPopupClosed, ticket);
    co_return granted;
}

bool GenericRewardService::IsFirstInQueue(const Ticket& ticket) {
    // Places are not removed when a grant ends; the ones whose tickets are gone are dropped here,
    // at the next look.
    std::erase_if(queue_, [](const Owner& place) { return !place.IsAlive(); });
    // The queue cannot be empty here, because both callers ask only for a ticket that was queued
    // and is still alive.
    return queue_.front() == Owner(*ticket);
}

Task<> GenericRewardService::ShowRewards(Granted granted, std::function<void()> onPopupClosed, Ticket ticket) {
    // Open already completes when the popup is pushed, so its closing is awaited separately
    // through this source.
    const TaskSource<> closed;
    co_await GenericRewardPopupGraphics::Open(granted, [closed] { closed.SetResult(); });
    co_await closed;
    if (onPopupClosed) onPopupClosed();
    // Not awaited, so the grant returns its result while the chests are still being opened.
    OpenChests(granted, ticket);
}

// The ticket is not read, but this coroutine's copy keeps the place in the queue until the loop
// ends. Without it the next grant could take its turn between two rewards' chests.
Task<> GenericRewardService::OpenChests(Granted granted, [[maybe_unused]] Ticket ticket) {
    for (const RewardsAnimationCacheData& data : granted) co_await PopupChestGraphics::Open(data.ChestPopupRewardDatas);
}

// Turns the token of the selected hero into that hero's own token and leaves other ids as they
// are. With the witch selected, EquipTokenSelectedCharRandom becomes EquipTokenWitchRandom.
RewardIdEnum GenericRewardService::TryToConvertRewardId(RewardIdEnum id) {
    if (id != RewardIdEnum::EquipTokenSelectedCharRandom) return id;
    const Character hero = Get<IProgressionManager>()->GetSelectedCharacter();
    if (hero == Character::Swordsman) return RewardIdEnum::EquipTokenSwordsmanRandom;
    if (hero == Character::Witch) return RewardIdEnum::EquipTokenWitchRandom;
    throw Error("Invalid character to get RewardIdEnum token");
}

void GenericRewardService::ShowInGrid(QQuickItem* grid, const Granted& rewards) const {
    auto* spawner = qobject_cast<GenericRewardSpawner*>(grid);
    // The interface accepts a plain item, so the type can only be checked at run time; null fails
    // the cast as well.
    if (!spawner) throw Error("Rewards can only be shown in a RewardGrid");
    spawner->SetupRewards(rewards, false);
}

// Describes a reward from its id alone, through the lookup maps, without loading its asset or
// granting it. The wallet is not asked, so a currency's flags keep their defaults.
RewardsAnimationCacheData GenericRewardService::GetAnimationData(RewardEnumAmount rewardEnumAmount) const {
    // Converted first, so that the maps are searched for the hero's own token.
    const RewardIdEnum id = TryToConvertRewardId(rewardEnumAmount.RewardIdEnum);
    if (const auto credits = RewardIdEnumMaps::RewardIdToCurrency(); credits.contains(id)) {
        return {.CurrencyDatas = {{credits.at(id), rewardEnumAmount.Amount}}};
    }
    if (const auto tokens = RewardIdEnumMaps::RewardIdToGenericToken(); tokens.contains(id)) {
        return {.TokenDatas = {{tokens.at(id), rewardEnumAmount.Amount}}};
    }
    if (const auto chests = RewardIdEnumMaps::RewardIdToGachaBoxRarity(); chests.contains(id)) {
        return {.ChestPopupRewardDatas = {{.GachaBoxRarity = chests.at(id)}}};
    }
    // An id that is in none of the maps gives an empty description, not an error.
    return {};
}

}  // namespace vellmoor
