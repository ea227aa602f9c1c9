#pragma once

#include "economy/credits.h"
#include "economy/currency_analytics_data.h"

// What analytics hears of the currencies, fame, keys and tokens. A send goes on after its call has returned, and its
// failure never reaches the caller. Amounts are positive.
namespace vellmoor::CurrencyEvents {

// Whether the credit's gains and spends are reported at all: the currencies, fame, keys and tokens.
bool IsTracked(Credits credit);
void SendAcquired(Credits credit, double amount, const AddCurrencyAnalyticsData& data);
void SendSpent(Credits credit, double amount, const QString& sink, const TransactCurrencyAnalyticsData& data);
// Only soft and hard currency have one.
void TrySetUserProperty(Credits credit, double balance);

}  // namespace vellmoor::CurrencyEvents
