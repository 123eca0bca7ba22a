/*
 * Solves the growth and instalment formulas for their rate or their whole count. Each solver puts
 * the formula's value less the wanted factor into a lambda of the one unknown and hands it to a
 * checked search, whose secant steps come from SecantStep.
 */
#include "core/root_search.h"

#include <cmath>

namespace finvista {

bool ExceedsTolerance(Real x) {
    return std::fabs(x) > Tolerance;
}

Real SecantStep(Real df, Real dx, Real f) {
    // Without this guard two equal values of f would divide by 0. The 0 returned instead also ends
    // SecantLoop, because it fails the ExceedsTolerance test.
    if (ExceedsTolerance(df) && ExceedsTolerance(dx)) {
        return f / (df / dx);
    }
    return 0;
}

std::optional<Real> SolveSingleRate(std::int16_t months, PeriodMonths period, Real factor) {
    const TermSplit term = SplitTerm(months, period);
    const auto f = [term, period, factor](Real x) {
        return GrowthFactor(x, term, period) - factor;
    };
    return CheckedSecantSearch(5.0, 10.0, f);
}

std::optional<std::int16_t> SolveSingleMonths(Real rate, PeriodMonths period, Real factor) {
    const auto f = [rate, period, factor](int m) { return GrowthFactor(rate, m, period) - factor; };
    return CheckedSecantSearchWhole(24, 48, f);
}

std::optional<Real> SolveInstalmentRate(std::int16_t count, PeriodMonths instalmentPeriod,
                                        PeriodMonths interestPeriod, Timing timing, Real factor) {
    const std::optional<TermSplit> term = InstalmentTerm(count, instalmentPeriod, interestPeriod);
    if (!term) {
        return std::nullopt;
    }
    const auto f = [&](Real x) {
        return InstalmentEndFactor(x, *term, instalmentPeriod, interestPeriod, timing) - factor;
    };
    return CheckedSecantSearch(5.0, 10.0, f);
}

std::optional<std::int16_t> SolveInstalmentCount(Real rate, PeriodMonths instalmentPeriod,
                                                 PeriodMonths interestPeriod, Timing timing,
                                                 Real factor) {
    const auto f = [&](int n) {
        return InstalmentEndFactorForAnyCount(n, rate, instalmentPeriod, interestPeriod, timing) -
               factor;
    };
    // The largest count whose term fits 16 bits.
    const auto largest = static_cast<std::int16_t>(LargestCount / Months(instalmentPeriod));
    // With 3 months per instalment `largest` is 32767 / 3 = 10922. The checks may still evaluate f
    // at 10923, a term of 32769 months, so f takes an int.
    return CheckedSecantSearchWhole(5, 10, f, largest);
}

} // namespace finvista
