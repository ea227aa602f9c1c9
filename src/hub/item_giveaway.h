#pragma once

#include <QDate>

#include "core/constants/character.h"
#include "economy/rewards/rewards_animation_cache_data.h"
#include "platform/async/task.h"

namespace vellmoor {

struct ItemGiveawayConfig;
struct ItemGiveawayEntry;

// The gift to players who installed the game before the cut-off day: three chests for the swordsman, and three more
// once the witch is unlocked, each for the world the hero has reached. Counted item by item, so that an interrupted
// giveaway goes on where it stopped and gives nothing twice.
class ItemGiveaway : public Shared {
public:
    static constexpr auto CreationDateKey = "hv_creation_date";
    static constexpr auto AlreadyGivenAmountKey = "already_given_items";
    // Installs from this day or before get the gift.
    static QDate TargetCreationDate() { return {2022, 9, 30}; }
    static constexpr int ItemsPerHero = 3;

    static Task<Ref<ItemGiveaway>> Create();

    // An Error if the stored creation day is not a "yyyyMMdd" day.
    Task<bool> AreThereItemsToGive();
    // Gives each remaining chest and shows it; the next one waits until its popup has closed.
    Task<> GiveItems();
    Task<std::vector<ChestPopupRewardData>> GetChestsToGive();

    static Task<std::vector<ChestPopupRewardData>> GetChestsPoolForCharacter(Ref<const ItemGiveawayConfig> config,
                                                                             Character character);
    // An Error for a world outside 1 to 6, or for a hero without a list.
    static Task<std::vector<ItemGiveawayEntry>> GetGiveawayEntryPoolForCharacter(Ref<const ItemGiveawayConfig> config,
                                                                                 Character character);

    int AlreadyGivenAmount() const;
    int TotalItemsToGiveAmount() const { return isMaelisUnlocked_ ? 2 * ItemsPerHero : ItemsPerHero; }
    int RemainingItemsToGiveAmount() const { return TotalItemsToGiveAmount() - AlreadyGivenAmount(); }

private:
    // Earns the chest's item and waits until the save holds it; an Error if it does not.
    static Task<> GiveEquipment(ChestPopupRewardData chest);
    Task<> UpdateIsMaelisUnlockedCache();

    std::optional<std::vector<ChestPopupRewardData>> chestsToGive_;
    bool isMaelisUnlocked_ = false;
};

}  // namespace vellmoor
