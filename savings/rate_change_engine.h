// End capital and yield of an investment whose rate changes every year.
#pragma once

#include "core/numbers.h"
#include "core/outcome.h"

#include <array>
#include <cstdint>

namespace finvista {

// The most years the calculator takes a rate for.
constexpr int RateChangeYears = 7;

// rates[i - 1] is the rate of year i in percent.
using YearRates = std::array<Real, RateChangeYears>;

// An initial capital in DM under the first yearCount rates; the interest is either credited
// each year and compounds, or paid out each year.
struct RateChangeInputs {
    Real initialCapital = 0;
    bool paidOut = false;
    YearRates rates{};
    std::int16_t yearCount = 0;
    bool operator==(const RateChangeInputs&) const = default;
};

struct RateChangeResult {
    // Growth of the capital over all years; 1 when the interest is paid out.
    Real totalFactor = 1;
    Real endCapital = 0;
    // The constant yearly rate, in percent, equivalent to the sequence of rates.
    Real yieldPercent = 0;
    bool operator==(const RateChangeResult&) const = default;
};

// Why a computation gave no figures.
enum class RateChangeFailure : std::int8_t {
    // A year count outside 1..7 or a rate of a counted year that is not a figure.
    InvalidInput,
    // The product of the yearly factors, or the yield from it, is not a figure.
    OutOfRange,
    // With the interest paid out, no yield from LowestRate to HighestRate gives the same
    // value as the rates.
    NoYield,
    // The capital grown by the rates is not a figure.
    EndCapitalTooLarge,
};

// The years that count: the leading rates above the search tolerance; a rate after the first
// empty year is ignored.
std::int16_t CountedYears(const YearRates& rates);

// The n-th root of x: exp(ln(x) / n) when x > 0.008 and n > 1, otherwise x itself.
Real NthRoot(Real x, Real n);

// Value at the end of the last of `yearCount` years of paying 100 at the start, receiving each
// year's interest at its end and reinvesting it at rate x, less 100 grown at x; 0 at the yield.
Real PaidOutBalance(const YearRates& rates, std::int16_t yearCount, Real x);

Outcome<RateChangeResult, RateChangeFailure> SolveRateChange(const RateChangeInputs& inputs);

} // namespace finvista
