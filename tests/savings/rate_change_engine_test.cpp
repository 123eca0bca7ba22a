/*
 * Checks the changing-rates computation without its dialog: a term and its yearly rates go in, and
 * either an end capital with a yield or the reason for a refusal comes out. Most cases pass
 * through a helper that fixes the capital at 1000 and hands the result to the solver. Figures are
 * compared as rounded text where display matters and within a tolerance where the root itself
 * matters. The balance, root and year-counting functions are also called directly, so a wrong
 * yield can be traced to its step. An outcome must be tested for success before its value or its
 * reason is read.
 */
#include "savings/rate_change_engine.h"

#include "core/texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace finvista {
namespace {

// A figure as the result box shows it, without the leading blanks.
std::string Shown(Real value, int decimals) {
    return FormatReal(value, 0, decimals);
}

// The inputs of 1000 DM under the first `years` rates.
RateChangeInputs Of(std::int16_t years, YearRates rates, bool paidOut) {
    // The year count is passed apart from the rates and never derived from them, so a case can let
    // the two disagree, such as eight years with seven rates.
    return {.initialCapital = 1000, .paidOut = paidOut, .rates = rates, .yearCount = years};
}

TEST(RateChangeEngine, EndCapitalAndYield) {
    const struct {
        const char* name;
        std::int16_t years;
        YearRates rates;
        bool paidOut;
        const char* endCapital; // of 1000 DM
        const char* yield;
    } cases[] = {
        {"OneYearCredited", 1, {5.5}, false, "1055.00", "5.500"},
        {"TwoYearsCredited", 2, {4, 6}, false, "1102.40", "4.995"},
        {"TwoYearsPaidOut", 2, {4, 6}, true, "1000.00", "4.976"},
        {"SevenYearsCredited", 7, {3, 4, 5, 6, 7, 8, 9}, false, "1501.76", "5.981"},
        {"SevenYearsPaidOut", 7, {3, 4, 5, 6, 7, 8, 9}, true, "1000.00", "5.776"},
        {"ConstantRatePaidOut", 3, {6, 6, 6}, true, "1000.00", "6.000"},
        {"LaterRatesAreNotCounted", 1, {5, 0, 7}, false, "1050.00", "5.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveRateChange(Of(c.years, c.rates, c.paidOut));
        // A failed ASSERT leaves the whole test, so no value is read from a refused outcome; the
        // remaining cases are then not run.
        ASSERT_TRUE(outcome.Succeeded());
        EXPECT_EQ(Shown(outcome.Value().endCapital, 2), c.endCapital);
        EXPECT_EQ(Shown(outcome.Value().yieldPercent, 3), c.yield);
    }
}

TEST(RateChangeEngine, PaidOutYieldIsTheRootOfTheBalance) {
    const YearRates rates{3, 4, 5, 6, 7, 8, 9};
    const auto outcome = SolveRateChange(Of(7, rates, true));
    ASSERT_TRUE(outcome.Succeeded());
    // The balance is 42 at 0 % and sinks to 0 at the yield, here about 5.776 %. The tolerance
    // allows for a root found by iteration.
    EXPECT_NEAR(PaidOutBalance(rates, 7, outcome.Value().yieldPercent), 0, 1e-6);
    EXPECT_EQ(outcome.Value().totalFactor, 1);
    // At 0 % the interest is just summed: 42 DM on 100.
    EXPECT_NEAR(PaidOutBalance(rates, 7, 0), 42, 1e-12);
}

TEST(RateChangeEngine, PaidOutYieldOfEqualRatesIsThatRate) {
    // At 9000 % the secant search from 5 and 10 ends far from the root; the whole range has it.
    for (const Real rate : {5.0, 9000.0}) {
        SCOPED_TRACE(rate);
        // With equal rates the answer is known beforehand, so the search can be checked against
        // the rate itself instead of a rounded text.
        const auto outcome = SolveRateChange(Of(3, {rate, rate, rate}, true));
        ASSERT_TRUE(outcome.Succeeded());
        EXPECT_NEAR(outcome.Value().yieldPercent, rate, 1e-6);
    }
}

TEST(RateChangeEngine, NthRootLeavesOneYearAndNonPositiveValuesAlone) {
    // 1.06² = 1.1236. The other two values must come back bit for bit, hence the exact comparison;
    // 0.005 is returned as it is, where its cube root would be about 0.171.
    EXPECT_NEAR(NthRoot(1.1236, 2), 1.06, 1e-12);
    EXPECT_EQ(NthRoot(1.055, 1), 1.055);
    EXPECT_EQ(NthRoot(0.005, 3), 0.005);
}

TEST(RateChangeEngine, UnusableComputationsSayWhy) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real infinity = std::numeric_limits<Real>::infinity();
    const struct {
        const char* name;
        std::int16_t years;
        YearRates rates;
        bool paidOut;
        RateChangeFailure failure;
    } cases[] = {
        {"NoYear", 0, {5}, false, RateChangeFailure::InvalidInput},
        {"EightYears", 8, {5, 5, 5, 5, 5, 5, 5}, false, RateChangeFailure::InvalidInput},
        {"NegativeYears", -1, {5}, true, RateChangeFailure::InvalidInput},
        {"RateNotANumber", 2, {5, nan}, true, RateChangeFailure::InvalidInput},
        {"RateInfinite", 2, {5, infinity}, false, RateChangeFailure::InvalidInput},
        {"FactorBeyondRange",
         7,
         {1e30, 1e30, 1e30, 1e30, 1e30, 1e30, 1e30},
         false,
         RateChangeFailure::OutOfRange},
        {"PaidOutYieldAbove10000Percent", 2, {20000, 20000}, true, RateChangeFailure::NoYield},
    };
    // The reasons separate the stages: a bad count or a non-finite counted rate is refused as
    // input, seven factors near 10^28 exceed the range as a product, and 20000 % paid out has no
    // yield within the search.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveRateChange(Of(c.years, c.rates, c.paidOut));
        ASSERT_FALSE(outcome.Succeeded());
        EXPECT_EQ(outcome.Why(), c.failure);
    }
    // A rate after the counted years does not matter.
    EXPECT_TRUE(SolveRateChange(Of(1, {5, nan}, false)).Succeeded());
    // A capital grown beyond the range of figures has no end capital to show.
    const auto huge =
        SolveRateChange({.initialCapital = 1e30, .rates = {1e10, 1e10, 1e10}, .yearCount = 3});
    // The growth factor of about 10^24 is accepted by itself; only its product with the capital,
    // about 10^54, is refused, and with a reason of its own.
    ASSERT_FALSE(huge.Succeeded());
    EXPECT_EQ(huge.Why(), RateChangeFailure::EndCapitalTooLarge);
}

TEST(RateChangeEngine, CountedYearsAreTheLeadingRatesAboveTheTolerance) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const struct {
        YearRates rates;
        std::int16_t years;
    } cases[] = {
        {{5.5}, 1},   {{3, 4, 5, 6, 7, 8, 9}, 7}, {{5, 0, 7}, 1}, {{0.0009, 5}, 0}, {{0.00091}, 1},
        {{-3, 5}, 0}, {{5, nan, 6}, 1},
    };
    // Counting stops at the first rate that is not above 0.0009, so 0.0009 counts no year and
    // 0.00091 counts one. NaN fails every comparison and ends the count like a zero, which leaves
    // one year for 5, NaN, 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.years);
        EXPECT_EQ(CountedYears(c.rates), c.years);
    }
}

} // namespace
} // namespace finvista
