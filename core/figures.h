// What counts as a figure, and how figures are rounded and cut to whole pfennigs.
#pragma once

#include "core/numbers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace finvista {

// Rounds to the nearest integer; a fraction above 0.495 in magnitude rounds away from zero.
// A value outside the 16-bit range is clamped to it, a value that is not a number gives 0.
std::int16_t RoundToInteger(Real x);

// The same rounding as RoundToInteger, kept as a real, for values of any size.
Real RoundToWhole(Real x);

// The relative precision of the reference real type, about twelve significant decimal digits.
// Two values closer than this, relative to their size, are the same value held in binary with
// different rounding.
constexpr Real ReferencePrecision = 1e-12;

// How many units in the last place a computed double may fall short of the decimal value it
// stands for.
constexpr int WholePartUlps = 4;

// The integer part of x, towards zero, of the decimal value x stands for: a value that falls
// short of a whole number by at most WholePartUlps units in the last place counts as that number.
// So 1.15 × 100, held as 114.99999999999999, gives 115, while 114.999 gives 114. Amounts that
// are exact decimal sums and products are cut exactly in core/exact_amounts.h instead; this cut
// serves the amounts that pass through the power function.
Real WholePart(Real x);

// Cuts an amount to whole pfennigs towards zero: 12.349 gives 12.34, -12.349 gives -12.34, and an
// amount of whole pfennigs such as 1.15 (held as 1.1499999999999999) stays as it is.
Real TruncateToCents(Real x);

// The decimal number a positive finite double stands for: its shortest round-trip form, so that
// 2.675, held as 2.67499999999999982, is 2.675 and 0.1 is 0.1. digit[0] stands at the position
// 10^exponent, digit[k] at 10^(exponent - k); there are at most 17 digits.
struct ShortestDecimal {
    std::array<int, 17> digit{};
    int count = 0;
    int exponent = 0;
};
ShortestDecimal ShortestDecimalOf(Real magnitude);

// The largest magnitude a computed figure may reach: the range of the reference real type,
// whose overflow the formulas were never meant to meet.
constexpr Real LargestFigure = 1.7e38;

// True for a value that may be used and shown as a figure: finite and within LargestFigure.
inline bool IsFigure(Real x) {
    return std::fabs(x) <= LargestFigure;
}

// A quiet "no figure" for value operations whose arguments cannot be represented.
constexpr Real NoFigure = std::numeric_limits<Real>::quiet_NaN();

} // namespace finvista
