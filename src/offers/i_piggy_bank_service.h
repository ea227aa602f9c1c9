#pragma once

#include <functional>

#include "offers/piggybank/piggy_bank_levels.h"
#include "platform/async/event.h"
#include "platform/async/task.h"

namespace vellmoor {

// The piggy bank: fills with hard currency from won battles, level after level, and is bought to be emptied into the
// wallet. A full bank stays on offer for one day of the game clock from the first time its remaining time is asked for.
class IPiggyBankService : public Service {
public:
    // After a bought bank has been paid out and the next level is active.
    Event<> OnPiggyBankPurchased;

    virtual Task<int> GetCurrentPiggyPoints() = 0;
    // The points added since the campaign screen last flew them into the button.
    virtual Task<int> GetAccumulatedPiggyPoints() = 0;
    virtual bool IsPiggyBankUnlocked(int currentlyReachedWorld) const = 0;
    virtual Task<bool> IsPiggyBankFull() = 0;
    // Called after every won battle while the bank is unlocked; a full bank takes nothing.
    virtual Task<> AddPiggyPointsBasedOnCurrentlyActiveBankLevel() = 0;
    // The same in two steps: reads the bank and gives the write, which awaits nothing, so that the points can go in the
    // write that pays the win.
    virtual Task<std::function<void()>> ReadPiggyPointsOfAWonBattle() = 0;
    // Stops the offer timer, sets the points and makes the bank not full. The run's points stay.
    virtual Task<> ResetPiggyPoints(int startingPoints) = 0;
    // Whether the view popup has been opened since the bank last became full or the level last changed.
    virtual bool HasSeenOfferPopup() const = 0;
    // True once the unlock popup has been shown and closed; false below the unlock world or once it was seen.
    virtual Task<bool> TryShowUnlockPopupIfNotSeenYet(int currentlyReachedWorld) = 0;
    // 0 while the bank fills. The first ask while full starts the day's window. May open the view popup first, once
    // per fill, and lets an offer that has run out expire (but never while a purchase of it runs or waits; such an
    // offer answers 0 and is not renewed).
    virtual Task<qint64> GetSecondsToExpireCurrentOffer() = 0;
    virtual Task<PiggyBankLevelEntry> GetCurrentlyActivePiggyBank() = 0;
    virtual float GetHcValueComparisonBase() const = 0;
    virtual Task<> ResetAccumulatedRunPiggyPoints() = 0;
    // Pays out a bank that was bought but never paid out, through the view popup's purchase mode.
    virtual Task<> CheckForPendingPurchases() = 0;
    // Called once the store purchase of the level's item has succeeded: pays the bank's points out as hard currency,
    // activates the next level and lowers the level's pending count, all in one write, and answers true. The purchase
    // service counts a paid purchase before it answers the buyer, so without a count this pays nothing, logs an error
    // and answers false: a second tap or a popup opened again never pays a bank twice.
    virtual Task<bool> PurchasePiggyBank(PiggyBankLevelEntry piggyBankLevel) = 0;
    // Opens the view popup and completes when it has closed; the callback (may be empty) runs as it starts closing.
    virtual Task<> OpenPiggyBankPopup(std::function<void()> onCloseCallback) = 0;
    // 0 at the level's minimum, 1 when full.
    virtual Task<float> GetCurrentPiggyBankFillPercentage() = 0;

    // Held by the view popup from the moment it asks the store for the active level until the answer has come, so that
    // the offer does not expire under a running purchase; once paid, the pending count holds it until the payout. Let
    // go of it to end the hold.
    virtual Ref<void> HoldOfferWhilePurchasing() = 0;
};

}  // namespace vellmoor
