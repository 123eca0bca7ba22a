// The arithmetic in whole pfennigs that both plans do month by month.
//
// A plan keeps its sums in Wide while its figures are small enough that no product or sum of a
// month can leave the range of Wide, which one comparison of its balance at the beginning of the
// month tells; beyond, it carries them on exactly in Int256, where every figure up to the range
// of reals (LargestFigure) and every product of a month with it fits.
#pragma once

#include "core/exact_amounts.h"
#include "core/figures.h"

namespace finvista {

// A month's interest on an amount in pfennigs, amount × rate / 1200, is this many times the
// amount in pfennigs times the rate in RateUnit.
inline constexpr Wide InterestDivisor = 1200 * RateUnit;

// The magnitude of an exact sum.
constexpr Wide Magnitude(Wide x) {
    return x < 0 ? -x : x;
}
constexpr Int256 Magnitude(const Int256& x) {
    return x.Magnitude();
}

// The largest balance in pfennigs, at the beginning of a month, from which no product or sum of
// the month leaves the range of Wide when the instalments or rates are not larger either, at a
// rate of `rateUnits`: a month's interest on it stays below 2^114, a year's accrued interest and
// everything the withdrawal test adds to it below 2^120, ten times that below 2^124, and the
// totals of 32767 months far below 2^127.
constexpr Wide NarrowLimit(Wide rateUnits) {
    const Wide rate =
        Magnitude(rateUnits) > InterestDivisor ? Magnitude(rateUnits) : InterestDivisor;
    return (Wide{1} << 120) / (64 * rate);
}

// The range of figures in pfennigs: a sum beyond it is no figure (IsFigure).
inline constexpr Int256 LargestCents = Int256(17) * Int256(Wide{1'000'000'000'000'000'000} * 10) *
                                       Int256(Wide{1'000'000'000'000'000'000} * 100);

// True when the sum in pfennigs lies within the range of figures.
constexpr bool IsFigureCents(const Int256& pfennigs) {
    return Magnitude(pfennigs) <= LargestCents;
}

// The sum of a period in DM, and the sum set to 0 for the next period.
template <typename Int> Real TakeDm(Int& sum) {
    const Int taken = sum;
    sum = 0;
    return Dm(taken);
}

// The same as an exact sum.
template <typename Int> Int256 TakeCents(Int& sum) {
    const Int256 taken = sum;
    sum = 0;
    return taken;
}

} // namespace finvista
