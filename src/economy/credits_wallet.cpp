/*
 * Loads the player's balances and changes them. AddCredits and SetCredits both end in Exchange,
 * which checks the new balance, updates memory, writes the row, reports the transaction and then
 * raises the change event, in that order.
 */
#include "economy/credits_wallet.h"

#include "analytics/analytics_event.h"
#include "analytics/i_analytics.h"
#include "content/archives/required_asset.h"
#include "economy/credits.h"
#include "platform/assets/asset_types.h"
#include "storage/i_database_service.h"

namespace vellmoor {

REGISTER_ASSETS(CreditConfig);

Task<std::map<QString, double>> ReadBalances(Ref<IDatabase> save, bool withDefaults) {
    std::map<QString, double> balances;
    const auto config = co_await LoadRequiredAsset<CreditConfig>("hv-config", "CreditsConfig");
    if (withDefaults) {
        for (const auto& [name, value] : config->Credits) balances[name] = value;
    }
    // Saved rows go in last and overwrite the defaults: a default of 100 with a saved 40 gives 40.
    for (const auto& [name, value] : co_await save->GetTable<CreditsDAO>()) balances[name] = value;
    co_return balances;
}

Task<Ref<CreditsWallet>> CreditsWallet::Create(Ref<IRemoteConfig> remoteConfig) {
    const auto wallet = std::make_shared<CreditsWallet>();
    wallet->balances_ = co_await ReadBalances(GameDatabase(), remoteConfig == nullptr);
    co_return wallet;
}

double CreditsWallet::GetCreditValue(const QString& creditName) const {
    const auto balance = balances_.find(creditName);
    return balance == balances_.end() ? 0 : balance->second;
}

void CreditsWallet::AddCredits(const QString& creditName, double value, const QString& placement) {
    // Adding zero does nothing at all: no row, report or event. A negative value spends.
    if (value != 0) Exchange(creditName, GetCreditValue(creditName) + value, value, placement);
}

void CreditsWallet::SetCredits(const QString& creditName, double value, const QString& placement) {
    // Setting a balance of 80 to 50 reports a delta of -30. Setting it to what it already is still
    // writes and reports, with a delta of 0.
    Exchange(creditName, value, value - GetCreditValue(creditName), placement);
}

void CreditsWallet::Exchange(const QString& creditName, double newBalance, double delta, const QString& source) {
    // The save refuses such a row when it is written, later: refused here, the balance shown stays the one saved.
    if (!(newBalance >= 0 && newBalance <= std::numeric_limits<int>::max())) {
        // The negated check also catches a NaN, which fails both comparisons. The throw comes
        // before any change: trying to spend 30 of 20 leaves the 20 as it was.
        throw Error(QString("Refused to set %1 to %2: a balance lies between 0 and %3")
                        .arg(creditName)
                        .arg(newBalance)
                        .arg(std::numeric_limits<int>::max()));
    }
    // A credit without an entry gets one here, starting from 0.
    const double before = std::exchange(balances_[creditName], newBalance);
    GameDatabase()->InsertData(CreditsDAO{creditName, newBalance});

    SendAnalytics<NamedEvent<"hv_virtual_transaction">>(
        AnalyticsParameters{{"transaction_id", Get<IAnalytics>()->GenerateUniqueString()},
                            {"transaction_credit", creditName},
                            {"credit_current", before},
                            {"credit_delta", delta},
                            {"transaction_source", source.isNull() ? QStringLiteral("null") : source}});
    // Raised last, so a listener that reads the balance gets the new one.
    CreditChangedEvent(creditName);
}

}  // namespace vellmoor
