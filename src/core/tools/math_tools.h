#pragma once

#include <QPointF>

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(EqualityComparison, LessThan = 0, LessOrEqualsThan = 10, Equals = 20, MoreOrEqualsThan = 30, MoreThan = 40,
           Different = 50, AlwaysTrue = 60, AlwaysFalse = 70);
NAMED_ENUM(CalculationType, Additive, Multiplicative);
NAMED_ENUM(CalculationRoundingType, RoundUp, RoundDown);

// Numbers closer than this are equal.
inline constexpr double MinComparisonDiff = 0.0001;
bool CompareEquality(double a, double b, EqualityComparison comparison);

// In [0, m) for a positive m; an m of 0 gives x.
int Mod(int x, int m);
// These stop at the ends of the integer range.
int CeilToInt(double value);
int FloorToInt(double value);

// "15k" for 15999; up to 10000 the number itself.
QString TruncateForDisplay(int value);
QString ToRoman(int number);
QString PadZeroes(int value, int width);

}  // namespace vellmoor
