#pragma once

#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/piggy_bank_config.h"
#include "offers/piggybank/piggy_bank_system_dao.h"
#include "storage/i_database_provider.h"

namespace vellmoor {

// Runs the piggy bank on the game clock. It keeps nothing of the bank in memory: every answer is read from the save,
// so a save that the cloud puts in place while the game runs is taken as it is, points, level and timer.
class PiggyBankService : public IPiggyBankService {
public:
    static constexpr qint64 NoActiveExpirationTimer = 0;
    static constexpr auto HasSeenUnlockPopupKey = "KHasSeenPiggyBankUnlockPopup";
    static constexpr auto HasSeenOfferPopupKey = "KHasSeenPiggyBankOfferPopup";

    // The provider is that of the synced save, whose every write renews its metadata. Fails when the configuration or
    // the save cannot be read.
    static Task<Ref<PiggyBankService>> Create(Ref<IDatabaseProvider> provider);

    Task<int> GetCurrentPiggyPoints() override;
    Task<int> GetAccumulatedPiggyPoints() override;
    bool IsPiggyBankUnlocked(int currentlyReachedWorld) const override;
    Task<bool> IsPiggyBankFull() override;
    Task<> AddPiggyPointsBasedOnCurrentlyActiveBankLevel() override;
    Task<std::function<void()>> ReadPiggyPointsOfAWonBattle() override;
    Task<> ResetPiggyPoints(int startingPoints) override;
    bool HasSeenOfferPopup() const override;
    Task<bool> TryShowUnlockPopupIfNotSeenYet(int currentlyReachedWorld) override;
    Task<qint64> GetSecondsToExpireCurrentOffer() override;
    Task<PiggyBankLevelEntry> GetCurrentlyActivePiggyBank() override;
    float GetHcValueComparisonBase() const override;
    Task<> ResetAccumulatedRunPiggyPoints() override;
    Task<> CheckForPendingPurchases() override;
    Task<bool> PurchasePiggyBank(PiggyBankLevelEntry piggyBankLevel) override;
    Task<> OpenPiggyBankPopup(std::function<void()> onCloseCallback) override;
    Task<float> GetCurrentPiggyBankFillPercentage() override;
    Ref<void> HoldOfferWhilePurchasing() override;

private:
    // The row with the level that it names, and that level's place in the list.
    struct Bank {
        PiggyBankSystemDao row;
        PiggyBankLevelEntry level;
        int levelIndex = 0;

        bool IsFull() const { return row.CurrentPiggyPoints >= level.MaxHcValue; }
        float Fill() const;
    };

    Task<> Setup(Ref<IDatabaseProvider> provider);
    // A name that matches no level (a fresh save, or a level taken out of the list) makes the first level active; the
    // points stay.
    Task<Bank> ReadBank();
    void AddPiggyPoints(const Bank& bank, int pointsToAdd, bool trackPointsAdded);
    // Its writes go together, so that a kill never leaves the new level with the old points or the other way round.
    void ActivateNextPiggyBankLevel(int currentLevelIndex);
    Task<> CheckAndUpdatePiggyBankExpiration();
    // While the player is buying the bank, or has paid for it and it is not paid out yet, its offer does not end.
    Task<bool> IsPurchaseUnderway();
    bool IsPurchaseHeldOrCounted() const;
    // The first level, from that index on, with a paid purchase still to be paid out.
    std::optional<PiggyBankLevelEntry> FindCountedLevel(int firstIndex = 0) const;

    Ref<IDatabase> database_;
    Ref<PiggyBankSystemConfig> config_;
    bool isCalculatingExpiration_ = false;
    bool isCheckingPendingPurchases_ = false;
    bool isPayingOut_ = false;
    int purchaseHolds_ = 0;
};

}  // namespace vellmoor
