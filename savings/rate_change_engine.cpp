/*
 * Computes the end capital and the equivalent constant yield of a capital under yearly changing
 * rates. Credited interest multiplies the yearly factors and takes the root of the product;
 * interest paid out has no such closed form here, so the yield is searched as the zero of
 * PaidOutBalance.
 */
#include "savings/rate_change_engine.h"

#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/root_search.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace finvista {

std::int16_t CountedYears(const YearRates& rates) {
    std::int16_t years = 0;
    for (Real rate : rates) {
        // Written as a negation so that a rate that is not a number also ends the count.
        if (!(rate > Tolerance))
            break;
        ++years;
    }
    return years;
}

Real NthRoot(Real x, Real n) {
    if (x > 0.008 && n > 1) {
        return std::exp(std::log(x) / n);
    }
    return x;
}

Real PaidOutBalance(const YearRates& rates, std::int16_t yearCount, Real x) {
    const int n = yearCount;
    const Real g = SimpleFactor(x, 12);
    Real sum = 100;
    for (int i = 1; i <= n; ++i) {
        // The interest of year i is reinvested at x until the end of year n.
        sum = sum + rates[static_cast<std::size_t>(i - 1)] * Power(g, n - i);
    }
    // Two years at 5 percent with x at 5 give 100 + 5 * 1.05 + 5 - 110.25 = 0, so the yield is 5.
    return sum - 100 * Power(g, n);
}

Outcome<RateChangeResult, RateChangeFailure> SolveRateChange(const RateChangeInputs& in) {
    if (in.yearCount < 1 || in.yearCount > RateChangeYears)
        return RateChangeFailure::InvalidInput;
    // Only the counted years are checked; later entries never enter the result.
    for (int i = 0; i < in.yearCount; ++i) {
        if (!IsFigure(in.rates[static_cast<std::size_t>(i)]))
            return RateChangeFailure::InvalidInput;
    }

    RateChangeResult result;
    if (in.paidOut) {
        // The balance falls as the rate rises; the search wants a rising function. The capital
        // does not grow: the interest is paid out.
        const std::optional<Real> yield = CheckedSecantSearch(
            5.0, 10.0, [&in](Real x) { return -PaidOutBalance(in.rates, in.yearCount, x); });
        if (!yield)
            return RateChangeFailure::NoYield;
        result.yieldPercent = *yield;
    } else {
        Real product = 1;
        for (int i = 0; i < in.yearCount; ++i)
            product = product * SimpleFactor(in.rates[static_cast<std::size_t>(i)], 12);
        // Rates of 5 and 7 percent give 1.05 * 1.07 = 1.1235, whose square root 1.05995 is a yield
        // of about 5.995 percent.
        result.yieldPercent = RateFromFactor(NthRoot(product, in.yearCount), 12);
        result.totalFactor = product;
    }
    if (!IsFigure(result.yieldPercent) || !IsFigure(result.totalFactor))
        return RateChangeFailure::OutOfRange;
    result.endCapital = result.totalFactor * in.initialCapital;
    if (!IsFigure(result.endCapital))
        return RateChangeFailure::EndCapitalTooLarge;
    return result;
}

} // namespace finvista
