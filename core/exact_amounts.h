// Amounts and rates as exact decimal numbers: scaled integers with 128-bit intermediates.
//
// A figure that is made only of sums, products and quotients of the decimal inputs is computed
// here without binary rounding, so that cutting it to whole pfennigs is the exact cut at every
// amount the fields allow.
#pragma once

#include "core/numbers.h"

namespace finvista {

__extension__ typedef __int128 Wide;

// Amounts count in pfennigs; rates in units of 10^-RateScale percent.
constexpr int RateScale = 9;
constexpr Wide RateUnit = 1'000'000'000;

// The decimal value `x` stands for (its shortest round-trip form, so 8.5 is 8.5 and 0.1 is 0.1)
// in units of 10^-scale, rounded half away from zero beyond them. False, with `units` 0, for a
// value that is not finite or whose units would not fit far below the range of Wide.
bool DecimalUnits(Real x, int scale, Wide& units);

// An amount field's value in whole pfennigs; the rate of a percent field in units of RateUnit.
inline bool Pfennigs(Real amount, Wide& pfennigs) {
    return DecimalUnits(amount, 2, pfennigs);
}
inline bool RateUnits(Real rate, Wide& units) {
    return DecimalUnits(rate, RateScale, units);
}

// A sum of pfennigs as DM: the double nearest the exact decimal amount.
inline Real Dm(Wide pfennigs) {
    return static_cast<Real>(pfennigs) / 100;
}

// Products and sums that report an overflow of Wide instead of wrapping. False, with `result`
// left unchanged, on overflow.
inline bool Multiply(Wide a, Wide b, Wide& result) {
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return false;
    }
    result = product;
    return true;
}
inline bool Add(Wide a, Wide b, Wide& result) {
    Wide sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return false;
    }
    result = sum;
    return true;
}

} // namespace finvista
