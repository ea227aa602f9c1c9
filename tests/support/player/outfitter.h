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

    // Counts of what the visits did: `visits`, `chests`, `worn`, `levels`, `merges`.
    QJsonObject Report() const;

    // From the campaign screen, through the store and back: opens a chest for each key, buys wooden chests with
    // spare coins, and taps each open. Without a key or the coins it stays on the campaign screen.
    void OpenChests();

private:
    void OpenInventory();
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
    int worn_ = 0;
    int levels_ = 0;
    int merges_ = 0;
    // The items whose popup refused a level in this visit.
    std::set<int> refused_;
};

}  // namespace vellmoor
