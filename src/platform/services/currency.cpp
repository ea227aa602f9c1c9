/*
 * Looks up how a currency is written in one fixed table and builds price texts from it. Codes are
 * upper-cased before each lookup, so "eur" finds "EUR". An unknown code yields a default form with
 * no symbol and two decimals, which the price text treats just like a known currency without a
 * symbol.
 */
#include "platform/services/currency.h"

#include <QHash>

namespace vellmoor {
namespace {

struct CurrencyForm {
    QString symbol;
    int decimals = 2;
    // Whether the symbol follows the number, with a space and a decimal comma: "4,99 €".
    bool trailing = false;
};

const QHash<QString, CurrencyForm>& Forms() {
    static const QHash<QString, CurrencyForm> kForms{
        {"EUR", {"€", 2, true}},  {"USD", {"$"}},
        {"GBP", {"£"}},           {"JPY", {"¥", 0}},
        {"KRW", {"₩", 0}},        {"CNY", {"¥"}},
        {"INR", {"₹"}},           {"BRL", {"R$"}},
        {"RUB", {"₽", 2, true}},  {"TRY", {"₺"}},
        {"PLN", {"zł", 2, true}}, {"SEK", {"kr", 2, true}},
        {"NOK", {"kr", 2, true}}, {"DKK", {"kr.", 2, true}},
        {"MXN", {"$"}},           {"CAD", {"$"}},
        {"AUD", {"$"}},           {"CHF", {"", 2}},
        {"ILS", {"₪"}},           {"UAH", {"₴"}},
        {"VND", {"₫", 0, true}},  {"THB", {"฿"}},
        {"PHP", {"₱"}},           {"NGN", {"₦"}},
    };
    return kForms;
}

}  // namespace

std::optional<QString> Currency::Symbol(const QString& isoCode) {
    const auto form = Forms().constFind(isoCode.toUpper());
    // A known code with an empty symbol, such as "CHF", counts as having none, so SymbolOrCode
    // falls back to the code.
    if (form == Forms().constEnd() || form->symbol.isEmpty()) return std::nullopt;
    return form->symbol;
}

QString Currency::SymbolOrCode(const QString& isoCode) {
    return Symbol(isoCode).value_or(isoCode.toUpper());
}

int Currency::Decimals(const QString& isoCode) {
    return Forms().value(isoCode.toUpper()).decimals;
}

QString Currency::PriceText(Decimal price, const QString& isoCode) {
    return PriceText(price, isoCode, [](const QString& symbol) { return symbol; });
}

QString Currency::PriceText(Decimal price, const QString& isoCode,
                            const std::function<QString(const QString&)>& dressSymbol) {
    const CurrencyForm form = Forms().value(isoCode.toUpper());
    // Must come before the trailing case, which would otherwise print an empty symbol. An unknown
    // "xyz" at 5 gives "XYZ 5.00", with the code passed through dressSymbol.
    if (form.symbol.isEmpty()) return dressSymbol(isoCode.toUpper()) + " " + price.ToText(form.decimals);
    if (form.trailing) return price.ToText(form.decimals, ',') + " " + dressSymbol(form.symbol);
    return dressSymbol(form.symbol) + price.ToText(form.decimals);
}

}  // namespace vellmoor
