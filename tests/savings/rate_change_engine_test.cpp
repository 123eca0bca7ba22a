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

TEST(RateChangeEngine, NewAndResetEnginesHaveTheirDefaults) {
    const auto expectDefaults = [](const RateChangeEngine& engine) {
        EXPECT_EQ(engine.YearCount(), 0);
        EXPECT_EQ(engine.YearRates(), RateChangeEngine::Rates{});
        EXPECT_FALSE(engine.PaidOut());
        EXPECT_EQ(engine.TotalFactor(), 1);
        EXPECT_EQ(engine.Yield(), 0);
        EXPECT_EQ(engine.WholePeriods(), 0);
        EXPECT_EQ(engine.RestMonths(), 0);
        EXPECT_EQ(engine.Failure(), RateChangeFailure::None);
    };
    RateChangeEngine fresh;
    expectDefaults(fresh);

    RateChangeEngine used;
    ASSERT_TRUE(used.Compute(2, {4, 6}, true));
    used.Reset();
    expectDefaults(used);
}

TEST(RateChangeEngine, EndCapitalAndYield) {
    const struct {
        const char* name;
        std::int16_t years;
        RateChangeEngine::Rates rates;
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
        RateChangeEngine engine;
        ASSERT_TRUE(engine.Compute(c.years, c.rates, c.paidOut));
        EXPECT_EQ(engine.Failure(), RateChangeFailure::None);
        EXPECT_EQ(Shown(engine.TotalFactor() * 1000, 2), c.endCapital);
        EXPECT_EQ(Shown(engine.Yield(), 3), c.yield);
    }
}

TEST(RateChangeEngine, PaidOutYieldIsTheRootOfTheBalance) {
    RateChangeEngine engine;
    ASSERT_TRUE(engine.Compute(7, {3, 4, 5, 6, 7, 8, 9}, true));
    EXPECT_NEAR(engine.PaidOutBalance(engine.Yield()), 0, 1e-6);
    // At 0 % the interest is just summed: 42 DM on 100.
    EXPECT_NEAR(engine.PaidOutBalance(0), 42, 1e-12);
}

TEST(RateChangeEngine, PaidOutYieldOfEqualRatesIsThatRate) {
    // At 9000 % the secant search from 5 and 10 ends far from the root; the whole range has it.
    for (const Real rate : {5.0, 9000.0}) {
        SCOPED_TRACE(rate);
        RateChangeEngine engine;
        ASSERT_TRUE(engine.Compute(3, {rate, rate, rate}, true));
        EXPECT_NEAR(engine.Yield(), rate, 1e-6);
    }
}

TEST(RateChangeEngine, NthRootLeavesOneYearAndNonPositiveValuesAlone) {
    EXPECT_NEAR(RateChangeEngine::NthRoot(1.1236, 2), 1.06, 1e-12);
    EXPECT_EQ(RateChangeEngine::NthRoot(1.055, 1), 1.055);
    EXPECT_EQ(RateChangeEngine::NthRoot(0.005, 3), 0.005);
}

TEST(RateChangeEngine, UnusableComputationsSayWhy) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const struct {
        const char* name;
        std::int16_t years;
        RateChangeEngine::Rates rates;
        bool paidOut;
        RateChangeFailure failure;
    } cases[] = {
        {"NoYear", 0, {5}, false, RateChangeFailure::InvalidInput},
        {"EightYears", 8, {5, 5, 5, 5, 5, 5, 5}, false, RateChangeFailure::InvalidInput},
        {"NegativeYears", -1, {5}, true, RateChangeFailure::InvalidInput},
        {"RateNotANumber", 2, {5, nan}, true, RateChangeFailure::InvalidInput},
        {"FactorBeyondRange",
         7,
         {1e30, 1e30, 1e30, 1e30, 1e30, 1e30, 1e30},
         false,
         RateChangeFailure::OutOfRange},
        {"PaidOutYieldAbove10000Percent", 2, {20000, 20000}, true, RateChangeFailure::NoYield},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RateChangeEngine engine;
        EXPECT_FALSE(engine.Compute(c.years, c.rates, c.paidOut));
        EXPECT_EQ(engine.Failure(), c.failure);
    }
    // A rate after the counted years does not matter.
    RateChangeEngine engine;
    EXPECT_TRUE(engine.Compute(1, {5, nan}, false));
}

} // namespace
} // namespace finvista
