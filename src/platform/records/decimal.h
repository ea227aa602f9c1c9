#pragma once

#include <QString>
#include <compare>
#include <optional>

namespace vellmoor {

class JsonReader;

// A fixed-point number with four decimal places, for money: a price never passes through a float.
struct Decimal {
    static constexpr qint64 kScale = 10000;

    // In ten-thousandths.
    qint64 units = 0;

    static constexpr Decimal FromUnits(qint64 units) { return Decimal{units}; }
    static constexpr Decimal FromInt(qint64 whole) { return Decimal{whole * kScale}; }
    // "4.99", "-0.5", "120": digits with at most four after the point. Anything else is nullopt.
    static std::optional<Decimal> Parse(const QString& text);

    // The shortest form: "4.99", "120", "0.4".
    QString ToText() const;
    // With exactly `decimals` places (0 to 4), rounded half away from zero, the point given: "4,99".
    QString ToText(int decimals, QChar point = '.') const;
    double ToDouble() const { return static_cast<double>(units) / kScale; }

    Decimal operator+(Decimal other) const { return {units + other.units}; }
    Decimal operator-(Decimal other) const { return {units - other.units}; }
    // Rounded half away from zero to four places. Dividing by zero gives zero.
    Decimal operator*(Decimal other) const;
    Decimal operator/(Decimal other) const;
    auto operator<=>(const Decimal&) const = default;

    // Read from a text ("4.99"), so that no float rounds it on the way.
    void FromJson(const JsonReader& json);
};

}  // namespace vellmoor
