#pragma once

#include <QJsonObject>
#include <set>

#include "inventory/equipment.h"
#include "support/player/player.h"

namespace vellmoor {

// Visits the store and the inventory between runs as a sensible player does, by pointer: opens the chests that the
// runs' keys open and buys chests with spare coins, merges all that can be merged, wears the best recommended item in
// each slot, then spends the coins and tokens on the worn items, the lowest level first.
class Outfitter {
public:
    Outfitter(Harness& game, Player& player) : game_(game), player_(player) {}

    // From the campaign screen, through the inventory and back. Throws a Stall.
    void Visit();

    // Counts of what the visits did: `visits`, `chests` (of those, `chests_bought` with coins), `timed_claims` (the
    // store's free rewards), `worn`, `levels`, `merges`.
    QJsonObject Report() const;

    // From the campaign screen, through the store and back: claims the store's free rewards whose badge shows when
    // `claimsFreeRewards`, opens a chest for each key, buys wooden chests with spare coins, and taps each open.
    // Without a free reward, a key or the coins it stays on the campaign screen.
    void OpenChests();

    // Coins that the store leaves alone, as a player saves for the next rune.
    int coinsKept = 0;
    bool claimsFreeRewards = false;

private:
    void TapAfterWhatShowsMeanwhile(const QString& name);
    void OpenInventory();
    // The store's card of a free reward, by its badge; false once the card says no more.
    bool IsFreeRewardReady(const QString& card) const;
    void ClaimFreeRewards();
    // Drags the store's column until the button can be tapped.
    void ScrollStoreTo(const QString& name);
    void MergeAll();
    void WearRecommended();
    void UpgradeWorn();
    bool UpgradeOnce();
    // Opens the wear popup of the item, from its worn slot or from its tile. False if it cannot be reached.
    bool OpenWearPopup(const Ref<Equipment>& item, bool isWorn);
    void ClosePopup();
    QQuickItem* TileOf(const Ref<Equipment>& item);
    void WaitUntilStill(const QString& screen);

    Harness& game_;
    Player& player_;
    int visits_ = 0;
    int chests_ = 0;
    int chestsBought_ = 0;
    int timedClaims_ = 0;
    int worn_ = 0;
    int levels_ = 0;
    int merges_ = 0;
    // The items whose popup refused a level in this visit.
    std::set<int> refused_;
};

}  // namespace vellmoor
