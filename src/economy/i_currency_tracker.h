#pragma once

#include "economy/credits.h"
#include "economy/currency_analytics_data.h"
#include "platform/async/lifetime.h"

namespace vellmoor {

// The gateway for gaining and spending currencies, fame, chest keys and equipment tokens: it changes the wallet and
// reports the change. A negative amount is an Error. Spending more than is owned changes nothing, so
// whoever sells something checks the balance first.
class ICurrencyTracker : public Service {
public:
    using Gain = AddCurrencyAnalyticsData;
    using Spend = SubtractCurrencyAnalyticsData;

    // Soft and hard currency, energy, fame and chest keys.
    virtual void AddCurrency(int amount, Credits creditType, const Gain& data) = 0;
    // Soft and hard currency and energy.
    virtual void SubtractCurrency(int amount, Credits creditType, const Spend& data) = 0;
    virtual void SubtractChestKey(ChestKeyType chestKeyType, int amount, const Spend& data) = 0;
    virtual bool HasUnspentChestKeys() const = 0;

    // These favour the hero and the token that the player has received least, and give the token that they paid.
    virtual Credits AddRandomEquipToken(int amount, const Gain& data) = 0;
    virtual Credits AddRandomEquipTokenForACharacter(Character owner, int amount, const Gain& data) = 0;
    // A refund does not count as received. This one call accepts a negative amount.
    virtual void AddEquipToken(Character owner, AttributeType type, int amount, const Gain& data,
                               bool isRefund = false) = 0;
    virtual void SubtractEquipToken(Character owner, AttributeType type, int amount, const Spend& data) = 0;

    // AddCurrency and SubtractCurrency of one credit.
    virtual void AddSoftCurrency(int amount, const Gain& data) = 0;
    virtual void AddHardCurrency(int amount, const Gain& data) = 0;
    virtual void AddEnergy(int amount, const Gain& data) = 0;
    virtual void AddDailyFame(int amount, const Gain& data) = 0;
    virtual void AddWeeklyFame(int amount, const Gain& data) = 0;
    virtual void AddChestKey(ChestKeyType chestKeyType, int amount, const Gain& data) = 0;
    virtual void SubtractSoftCurrency(int amount, const Spend& data) = 0;
    virtual void SubtractHardCurrency(int amount, const Spend& data) = 0;
    virtual void SubtractEnergy(int amount, const Spend& data) = 0;
};

}  // namespace vellmoor
