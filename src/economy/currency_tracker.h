/*
 * Declares the tracker through which game code grants and spends credits. The methods named after
 * one currency forward to AddCurrency or SubtractCurrency, so the checks on sign and kind sit in
 * one place. Equipment tokens have their own methods, because granting them also updates the
 * counts that steer the random draw. A transaction that is refused for lack of funds is logged,
 * and the void methods do not tell their caller.
 */
#pragma once

#include "economy/equip_token_draw.h"
#include "economy/i_currency_tracker.h"
#include "platform/async/task.h"

namespace vellmoor {

class CurrencyTracker : public ICurrencyTracker {
public:
    // Reads the token odds and subscribes to credit changes. A tracker constructed without it has
    // no subscription, and its thresholds and probabilities are all 0.
    static Task<Ref<CurrencyTracker>> Create();

    void AddCurrency(int amount, Credits creditType, const Gain& data) override;
    void SubtractCurrency(int amount, Credits creditType, const Spend& data) override;
    void SubtractChestKey(ChestKeyType chestKeyType, int amount, const Spend& data) override;
    bool HasUnspentChestKeys() const override;

    Credits AddRandomEquipToken(int amount, const Gain& data) override;
    Credits AddRandomEquipTokenForACharacter(Character owner, int amount, const Gain& data) override;
    void AddEquipToken(Character owner, AttributeType type, int amount, const Gain& data, bool isRefund) override;
    void SubtractEquipToken(Character owner, AttributeType type, int amount, const Spend& data) override;

    void AddSoftCurrency(int amount, const Gain& data) override { AddCurrency(amount, Credits::SoftCurrency, data); }
    void AddHardCurrency(int amount, const Gain& data) override { AddCurrency(amount, Credits::HardCurrency, data); }
    void AddEnergy(int amount, const Gain& data) override { AddCurrency(amount, Credits::Energy, data); }
    void AddDailyFame(int amount, const Gain& data) override { AddCurrency(amount, Credits::DailyFame, data); }
    void AddWeeklyFame(int amount, const Gain& data) override { AddCurrency(amount, Credits::WeeklyFame, data); }
    // Works through AddCurrency because that accepts both chest key credits. SubtractCurrency
    // accepts neither, which is why SubtractChestKey makes its transaction directly.
    void AddChestKey(ChestKeyType chestKeyType, int amount, const Gain& data) override {
        AddCurrency(amount, GetChestKeyCredit(chestKeyType), data);
    }
    void SubtractSoftCurrency(int amount, const Spend& data) override {
        SubtractCurrency(amount, Credits::SoftCurrency, data);
    }
    void SubtractHardCurrency(int amount, const Spend& data) override {
        SubtractCurrency(amount, Credits::HardCurrency, data);
    }
    void SubtractEnergy(int amount, const Spend& data) override { SubtractCurrency(amount, Credits::Energy, data); }

private:
    AttributeType DrawTokenAttribute(Character owner) const;

    // Supplies HeroRules for choosing a hero and TokenRules for choosing that hero's attribute.
    EquipmentTokenDistributionRemoteConfig distribution_;
};

}  // namespace vellmoor
