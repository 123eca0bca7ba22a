#include "savings/rate_change_engine.h"

#include <cmath>

namespace finvista {

void RateChangeEngine::Reset() {
    InterestEngine::Reset();
    yearCount = 0;
    rates.fill(0);
    paidOut = false;
    totalFactor = 1;
    yieldPercent = 0;
    failure = RateChangeFailure::None;
}

Real RateChangeEngine::NthRoot(Real x, Real n) {
    if (x > 0.008 && n > 1) {
        return std::exp(std::log(x) / n);
    }
    return x;
}

Real RateChangeEngine::PaidOutBalance(Real x) const {
    const int n = yearCount;
    const Real g = SimpleFactor(x, 12);
    Real sum = 100;
    for (int i = 1; i <= n; ++i) {
        // The interest of year i is reinvested at x until the end of year n.
        sum = sum + rates[static_cast<std::size_t>(i - 1)] * Power(g, n - i);
    }
    return sum - 100 * Power(g, n);
}

bool RateChangeEngine::SolvePaidOutYield() {
    Real x = 0;
    // The balance falls as the rate rises; the search wants a rising function.
    const bool found = CheckedSecantSearch(
        5.0, 10.0, [this](Real rate) { return -PaidOutBalance(rate); }, x);
    yieldPercent = x;
    // The capital does not grow: the interest is paid out.
    totalFactor = 1;
    return found;
}

bool RateChangeEngine::Compute(std::int16_t count, Rates yearRates, bool interestPaidOut) {
    Reset();
    yearCount = count;
    rates = yearRates;
    paidOut = interestPaidOut;

    if (yearCount < 1 || yearCount > MaxYears) {
        failure = RateChangeFailure::InvalidInput;
        return false;
    }
    for (int i = 0; i < yearCount; ++i) {
        if (!IsFigure(rates[static_cast<std::size_t>(i)])) {
            failure = RateChangeFailure::InvalidInput;
            return false;
        }
    }

    if (paidOut && !SolvePaidOutYield()) {
        failure = RateChangeFailure::NoYield;
        yieldPercent = 0;
        totalFactor = 1;
        return false;
    }
    if (!paidOut) {
        Real product = 1;
        for (int i = 0; i < yearCount; ++i) {
            product = product * SimpleFactor(rates[static_cast<std::size_t>(i)], 12);
        }
        yieldPercent = RateFromFactor(NthRoot(product, yearCount), 12);
        totalFactor = product;
    }
    if (!IsFigure(yieldPercent) || !IsFigure(totalFactor)) {
        failure = RateChangeFailure::OutOfRange;
        yieldPercent = 0;
        totalFactor = 1;
        return false;
    }
    return true;
}

} // namespace finvista
