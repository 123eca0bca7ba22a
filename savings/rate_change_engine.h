// End capital factor and yield of an investment whose rate changes every year.
#pragma once

#include "core/interest_engine.h"

#include <array>
#include <cstdint>

namespace finvista {

// Why a computation gave no usable figures.
enum class RateChangeFailure : std::int8_t {
    None,
    // A year count outside 1..7 or a rate of a counted year that is not a figure.
    InvalidInput,
    // The product of the yearly factors, or the yield from it, is not a figure.
    OutOfRange,
    // With the interest paid out, no yield from LowestRate to HighestRate gives the same
    // value as the rates.
    NoYield,
};

// Up to seven yearly rates; the interest is either credited each year and compounds, or paid
// out each year. The yield is the constant yearly rate equivalent to the sequence of rates.
class RateChangeEngine : public InterestEngine {
public:
    static constexpr int MaxYears = 7;
    // rates[i - 1] is the rate of year i in percent.
    using Rates = std::array<Real, MaxYears>;

    RateChangeEngine() { RateChangeEngine::Reset(); }

    void Reset() override;

    // Uses the first yearCount rates. False when no figure could be found; Failure() tells why,
    // and the results must not be shown.
    bool Compute(std::int16_t yearCount, Rates rates, bool paidOut);

    // Yield in percent per year.
    Real Yield() const { return yieldPercent; }
    // Growth of the capital over all years; 1 when the interest is paid out.
    Real TotalFactor() const { return totalFactor; }
    RateChangeFailure Failure() const { return failure; }

    std::int16_t YearCount() const { return yearCount; }
    const Rates& YearRates() const { return rates; }
    bool PaidOut() const { return paidOut; }

    // The n-th root of x: exp(ln(x) / n) when x > 0.008 and n > 1, otherwise x itself.
    static Real NthRoot(Real x, Real n);

    // Value at the end of the last year of paying 100 at the start, receiving each year's
    // interest at its end and reinvesting it at rate x, less 100 grown at x; 0 at the yield.
    Real PaidOutBalance(Real x) const;

private:
    bool SolvePaidOutYield();

    std::int16_t yearCount = 0;
    Rates rates{};
    bool paidOut = false;
    Real totalFactor = 1;
    Real yieldPercent = 0;
    RateChangeFailure failure = RateChangeFailure::None;
};

} // namespace finvista
