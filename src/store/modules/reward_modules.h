#pragma once

#include "economy/currency_analytics_data.h"
#include "inventory/equipment_types.h"
#include "store/modules/product_module.h"

// What a card grants once paid: one module a kind of reward. Each takes the agreed payment in the same save
// transaction as its grant, and calls back once the player has seen the reward.
namespace vellmoor {

struct CustomForcedGachaConfig;

// Soft or hard currency. A real-money purchase is granted by the purchase service, so the module only celebrates it.
class CurrencyRewardModule : public ProductRewardModule {
    Q_OBJECT

public:
    VIEW_VALUE(bool, showSuccessFeedback, true)
    VIEW_VALUE(QString, sound, "CongratsII")

    Task<> GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) override;

protected:
    virtual Credits Credit() const = 0;
    virtual AddCurrencyAnalyticsData Analytics(int amount) const;
};

class SoftCurrencyRewardModule : public CurrencyRewardModule {
    Q_OBJECT

protected:
    Credits Credit() const override { return Credits::SoftCurrency; }
    AddCurrencyAnalyticsData Analytics(int amount) const override;
};

class HardCurrencyRewardModule : public CurrencyRewardModule {
    Q_OBJECT

protected:
    Credits Credit() const override { return Credits::HardCurrency; }
};

// Chests, drawn one after another and opened in the chest popup. Chests bought with keys may follow a scripted
// sequence first, counted in "ForceChestCount".
class ChestRewardModule : public ProductRewardModule {
    Q_OBJECT

public:
    static constexpr auto PersistentDataKey = "ForceChestCount";
    static constexpr auto InvalidTransactionPricesSetup =
        "There's no price set for the given transaction that fits its transaction type";

    // An AnalyticsSourceType by name: "Purchase" or "TimedReward".
    VIEW_VALUE(QString, chestSource, "Purchase")
    // "archive/name" of the scripted sequence; empty for none.
    VIEW_VALUE(QString, forceCustomGachaChest, "")

    Task<> GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) override;

    // 3 when the player owns all of the sequence's three completion items, else 0.
    static int CountForcedItemsGained(const std::vector<EquipmentEnum>& owned);

private:
    Task<> TryToAdaptForcedGachaPersistence();
};

class ChestKeyRewardModule : public ProductRewardModule {
    Q_OBJECT

public:
    VIEW_VALUE(QString, sound, "CongratsII")

    Task<> GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) override;
};

class EquipRewardModule : public ProductRewardModule {
    Q_OBJECT

public:
    VIEW_VALUE(QString, sound, "CongratsII")

    Task<> GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) override;
};

class EquipTokenRewardModule : public ProductRewardModule {
    Q_OBJECT

public:
    VIEW_VALUE(QString, sound, "CongratsII")

    Task<> GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) override;
};

// Minutes of patrol, paid as the patrol would pay them.
class PatrolGenericRewardModule : public ProductRewardModule {
    Q_OBJECT

public:
    Task<> GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) override;
};

// A product whose content the purchase service grants: only the celebration.
class IAPProductRewardModule : public ProductRewardModule {
    Q_OBJECT

public:
    VIEW_VALUE(QString, sound, "CongratsII")

    Task<> GiveReward(ProductTransactionType transactionType, std::function<void()> onRewardGiven) override;
};

}  // namespace vellmoor
