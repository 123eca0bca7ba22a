/*
 * Provides the growth formulas for a single payment, the searches that invert them for rate or
 * months, and the rounding helpers. Growth is compound over whole interest periods and simple over
 * the remaining months. Only Reset and the rate search write the engine's stored split; the static
 * growth formula works on local copies.
 */
#include "core/interest_engine.h"

#include <cmath>
#include <limits>

namespace finvista {

Real RoundToWhole(Real x) {
    if (!std::isfinite(x)) {
        return x;
    }
    Real t = std::trunc(x);
    const Real d = x - t;
    if (d < -0.495) {
        t -= 1;
    } else if (d > 0.495) {
        t += 1;
    }
    return t;
}

std::int16_t RoundToInteger(Real x) {
    if (std::isnan(x)) {
        return 0;
    }
    const Real t = RoundToWhole(x);
    constexpr Real lowest = std::numeric_limits<std::int16_t>::min();
    constexpr Real highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(t < lowest ? lowest : (t > highest ? highest : t));
}

// A NaN compares false and so does not count as exceeding the tolerance.
bool ExceedsTolerance(Real x) {
    return std::fabs(x) > Tolerance;
}

Real WholePart(Real x) {
    const Real whole = std::trunc(x);
    if (whole == x || !std::isfinite(x)) {
        return whole;
    }
    const Real beyond = x < 0 ? whole - 1 : whole + 1;
    Real near = x;
    for (int step = 0; step < WholePartUlps; ++step) {
        near = std::nextafter(near, beyond);
        if (near == beyond) {
            return beyond;
        }
    }
    return whole;
}

Real TruncateToCents(Real x) {
    return WholePart(x * 100) / 100;
}

void InterestEngine::Reset() {
    wholePeriods = 0;
    restMonths = 0;
}

void InterestEngine::Split(std::int16_t a, std::int16_t b, std::int16_t& quotient,
                           std::int16_t& remainder) {
    // Guards the division; a zero divisor leaves the whole of a as remainder. Otherwise 30 by 12
    // gives 2 and 6.
    if (b == 0) {
        quotient = 0;
        remainder = a;
        return;
    }
    quotient = static_cast<std::int16_t>(a / b);
    remainder = static_cast<std::int16_t>(a % b);
}

Real InterestEngine::Power(Real base, Real exponent) {
    // The lower bound on base keeps zero and negative values away from the logarithm, and an
    // exponent of 0 gives the neutral factor 1.
    if (base > 0.008 && exponent > 0.1) {
        return std::exp(exponent * std::log(base));
    }
    return 1;
}

Real InterestEngine::GrowthFactor(Real rate, std::int16_t months, PeriodMonths period) {
    std::int16_t periods = 0;
    std::int16_t rest = 0;
    // At 6 percent with a twelve-month period, 18 months split into 1 and 6, giving 1.06 × 1.03 =
    // 1.0918.
    Split(months, Months(period), periods, rest);
    return Power(SimpleFactor(rate, Months(period)), periods) * SimpleFactor(rate, rest);
}

Real InterestEngine::SecantStep(Real df, Real dx, Real f) {
    // Both differences must be clearly non-zero, since each serves as a divisor; otherwise the
    // step is 0.
    if (ExceedsTolerance(df) && ExceedsTolerance(dx)) {
        return f / (df / dx);
    }
    return 0;
}

bool InterestEngine::SolveSingleRate(std::int16_t months, PeriodMonths period, Real factor,
                                     Real& rate) {
    // The months stay fixed while the rate varies, so the split is stored once and f reads it
    // through this.
    Split(months, Months(period), wholePeriods, restMonths);
    const auto f = [this, period, factor](Real x) {
        return Power(SimpleFactor(x, Months(period)), wholePeriods) * SimpleFactor(x, restMonths) -
               factor;
    };
    return CheckedSecantSearch(5.0, 10.0, f, rate);
}

bool InterestEngine::SolveSingleMonths(Real rate, PeriodMonths period, Real factor,
                                       std::int16_t& months) {
    // The months are the unknown here, so GrowthFactor splits each candidate afresh and the
    // engine's fields stay untouched.
    const auto f = [rate, period, factor](std::int16_t m) {
        return GrowthFactor(rate, m, period) - factor;
    };
    return CheckedSecantSearchWhole(24, 48, f, months);
}

} // namespace finvista
