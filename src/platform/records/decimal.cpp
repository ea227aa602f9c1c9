/*
 * Turns money texts into whole ten-thousandths and back, and multiplies and divides such amounts
 * without a float. The operators and the formatter share one rounding helper, so a computed amount
 * and a displayed one round by the same rule.
 */
#include "platform/records/decimal.h"

#include <QRegularExpression>

#include "platform/records/json.h"

namespace vellmoor {

namespace {

qint64 DivideRounded(__int128 numerator, __int128 denominator) {
    if (denominator == 0) return 0;
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    // Integer division cuts towards zero, so half the divisor is first added in the numerator's
    // direction: 5 / 2 becomes (5 + 1) / 2 = 3, and -5 / 2 becomes -3.
    const __int128 half = denominator / 2;
    return static_cast<qint64>(numerator >= 0 ? (numerator + half) / denominator : (numerator - half) / denominator);
}

}  // namespace

std::optional<Decimal> Decimal::Parse(const QString& text) {
    // Fourteen whole digits keep the scaled value below 10^18, which fits a qint64.
    static const QRegularExpression kForm(R"(^(-?)(\d{1,14})(?:\.(\d{1,4}))?$)");
    const auto match = kForm.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const qint64 whole = match.captured(2).toLongLong();
    // Padded on the right, so that the "5" of "0.5" counts as 5000.
    const qint64 fraction = match.captured(3).leftJustified(4, '0').toLongLong();
    const qint64 units = whole * kScale + fraction;
    // The sign comes last, since the whole part of "-0.5" is a 0 that cannot carry it.
    return Decimal{match.captured(1).isEmpty() ? units : -units};
}

QString Decimal::ToText() const {
    QString text = ToText(4);
    if (text.contains('.')) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    return text;
}

QString Decimal::ToText(int decimals, QChar point) const {
    decimals = std::clamp(decimals, 0, 4);
    qint64 step = 1;
    for (int i = decimals; i < 4; ++i) step *= 10;
    const qint64 rounded = DivideRounded(units, step);
    const qint64 magnitude = rounded < 0 ? -rounded : rounded;
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // The sign is that of the rounded value, so -0.004 with two places gives "0.00", not "-0.00".
    QString text = (rounded < 0 ? "-" : "") + QString::number(magnitude / scale);
    if (decimals > 0) text += point + QString::number(magnitude % scale).rightJustified(decimals, '0');
    return text;
}

Decimal Decimal::operator*(Decimal other) const {
    return {DivideRounded(static_cast<__int128>(units) * other.units, kScale)};
}

Decimal Decimal::operator/(Decimal other) const {
    return {DivideRounded(static_cast<__int128>(units) * kScale, other.units)};
}

void Decimal::FromJson(const JsonReader& json) {
    const auto parsed = Parse(json.As<QString>());
    if (!parsed) json.Fail("a decimal is written as a text such as \"4.99\", with at most four decimal places");
    *this = *parsed;
}

}  // namespace vellmoor
