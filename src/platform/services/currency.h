#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/records/decimal.h"

namespace vellmoor {

// What the stores know of the currencies they sell in, by ISO 4217 code.
namespace Currency {

// "€" for "EUR", "$" for "USD"; nullopt for a code without a symbol of its own ("CHF") or one that is unknown.
std::optional<QString> Symbol(const QString& isoCode);
// The symbol, or else the code itself.
QString SymbolOrCode(const QString& isoCode);
// How many decimal places its prices show: 2 for most, 0 for "JPY" and "KRW".
int Decimals(const QString& isoCode);
// As a store prints a price for a player: "4,99 €", "$4.99", "£4.99", "¥480", "CHF 5.00".
QString PriceText(Decimal price, const QString& isoCode);
// The same, with the symbol or code written as `dressSymbol` makes it, for example smaller.
QString PriceText(Decimal price, const QString& isoCode, const std::function<QString(const QString&)>& dressSymbol);

}  // namespace Currency

}  // namespace vellmoor
