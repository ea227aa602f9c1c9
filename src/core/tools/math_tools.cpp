/*
 * Compares, rounds and formats numbers for the game's rules and displays.
 */
#include "core/tools/math_tools.h"

#include "platform/system/error.h"

namespace vellmoor {
namespace {

int SaturatedInt(double whole) {
    using Limits = std::numeric_limits<int>;
    // Converting NaN or a double outside the integer range is undefined in C++, so NaN becomes 0
    // and the rest is clamped before the cast.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

bool CompareEquality(double a, double b, EqualityComparison comparison) {
    // Only Equals and Different use this tolerance; the ordered comparisons are exact.
    const float difference = std::abs(static_cast<float>(a - b));
    switch (comparison) {
        case EqualityComparison::LessThan:
            return a < b;
        case EqualityComparison::LessOrEqualsThan:
            return a <= b;
        case EqualityComparison::Equals:
            return difference < MinComparisonDiff;
        case EqualityComparison::MoreOrEqualsThan:
            return a >= b;
        case EqualityComparison::MoreThan:
            return a > b;
        case EqualityComparison::Different:
            return difference > MinComparisonDiff;
        case EqualityComparison::AlwaysTrue:
            return true;
        case EqualityComparison::AlwaysFalse:
            return false;
    }
    throw Error("comparison is out of range: " + EnumName(comparison));
}

int Mod(int x, int m) {
    // The remainder takes the sign of x, so m is added and the remainder taken again: Mod(-1, 5)
    // is (-1 + 5) % 5 = 4. The 64-bit sum cannot overflow when m is near the top of the integer
    // range.
    return m == 0 ? x : static_cast<int>((qint64{x} % m + m) % m);
}

int CeilToInt(double value) {
    return SaturatedInt(std::ceil(value));
}

int FloorToInt(double value) {
    return SaturatedInt(std::floor(value));
}

QString TruncateForDisplay(int value) {
    // The division drops the rest rather than rounding: 10001 gives "10k".
    return value > 10000 ? QString::number(value / 1000) + "k" : QString::number(value);
}

QString ToRoman(int number) {
    if (number < 0 || number > 3999) throw Error("insert value betwheen 1 and 3999");
    // The order must stay descending, with the subtractive pairs in their places, because the loop
    // takes the largest value that fits: 1994 becomes M, CM, XC, IV.
    static constexpr std::pair<int, const char*> kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString roman = "";
    for (const auto& [value, numeral] : kNumerals) {
        for (; number >= value; number -= value) roman += numeral;
    }
    return roman;
}

QString PadZeroes(int value, int width) {
    // A number already as wide as the width is not cut.
    return QString::number(value).rightJustified(width, '0');
}

}  // namespace vellmoor
