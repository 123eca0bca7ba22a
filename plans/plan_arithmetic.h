// The checked arithmetic in whole pfennigs that both plans do month by month.
#pragma once

#include "core/exact_amounts.h"

namespace finvista {

// A month's interest on an amount in pfennigs, amount × rate / 1200, is this many times the
// amount in pfennigs times the rate in RateUnit.
inline constexpr Wide InterestDivisor = 1200 * RateUnit;

// A product and a sum of a month's figures; `ok` turns false on an overflow of Wide and stays
// false, and the result is then 0.
inline Wide CheckedTimes(Wide a, Wide b, bool& ok) {
    Wide result = 0;
    ok = ok && Multiply(a, b, result);
    return result;
}

inline Wide CheckedPlus(Wide a, Wide b, bool& ok) {
    Wide result = 0;
    ok = ok && Add(a, b, result);
    return result;
}

// The sum of a period in DM, and the sum set to 0 for the next period.
inline Real TakeDm(Wide& sum) {
    const Wide taken = sum;
    sum = 0;
    return Dm(taken);
}

} // namespace finvista
