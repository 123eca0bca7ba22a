#include "savings/bond_yield_engine.h"

#include "core/texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace finvista {
namespace {

using enum PeriodMonths;

// A figure as the result box shows it, without the leading blanks.
std::string Shown(Real value, int decimals) {
    return FormatReal(value, 0, decimals);
}

TEST(BondYieldEngine, NewAndResetEnginesHaveTheirDefaults) {
    const auto expectDefaults = [](const BondYieldEngine& engine) {
        EXPECT_EQ(engine.Yield(), 0);
        EXPECT_EQ(engine.Failure(), BondYieldFailure::None);
        EXPECT_EQ(engine.WholePeriods(), 0);
        EXPECT_EQ(engine.RestMonths(), 0);
        // No bond yet: nothing to compare.
        EXPECT_EQ(engine.PriceGap(7), 0);
    };
    BondYieldEngine fresh;
    expectDefaults(fresh);

    BondYieldEngine used;
    ASSERT_TRUE(used.Solve(95, 5.5, Yearly, 100, 50));
    used.Reset();
    expectDefaults(used);
}

TEST(BondYieldEngine, YieldToMaturity) {
    const struct {
        const char* name;
        Real price;
        Real nominal;
        PeriodMonths period;
        Real redemption;
        std::int16_t months;
        const char* yield;
    } cases[] = {
        // Ten months of accrued interest, five coupons over 4 1/6 years.
        {"BrokenYearYearly", 95, 5.5, Yearly, 100, 50, "6.915"},
        // Four months accrued, nine coupons; the half-yearly rate made effective.
        {"BrokenYearHalfYearly", 95, 5.5, HalfYearly, 100, 50, "7.017"},
        {"AtParWholeYears", 100, 6, Yearly, 100, 60, "6.000"},
        // Half-yearly with six months left over: no accrued interest either.
        {"AtParWholeHalfYears", 100, 6, HalfYearly, 100, 30, "6.090"},
        // Without coupons the price simply grows to the redemption price: (100 / 90)^(1/2).
        {"ZeroCoupon", 90, 0, Yearly, 100, 24, "5.409"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BondYieldEngine engine;
        ASSERT_TRUE(engine.Solve(c.price, c.nominal, c.period, c.redemption, c.months));
        EXPECT_EQ(engine.Failure(), BondYieldFailure::None);
        EXPECT_EQ(Shown(engine.Yield(), 3), c.yield);
    }
}

TEST(BondYieldEngine, PriceGapOfTheSolvedBond) {
    BondYieldEngine engine;
    ASSERT_TRUE(engine.Solve(95, 5.5, Yearly, 100, 50));
    EXPECT_NEAR(engine.PriceGap(engine.Yield()), 0, 1e-6);
    // At a rate of 0 the coupons count at their plain sum: 99.583... - 5 × 5.5 - 100.
    EXPECT_NEAR(engine.PriceGap(0), 95 + 10 * 5.5 / 12 - 5 * 5.5 - 100, 1e-12);
}

TEST(BondYieldEngine, UnusableComputationsSayWhy) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const struct {
        const char* name;
        Real price;
        PeriodMonths period;
        std::int16_t months;
        BondYieldFailure failure;
    } cases[] = {
        {"QuarterlyCoupons", 95, Quarterly, 50, BondYieldFailure::InvalidInput},
        {"MonthlyCoupons", 95, Monthly, 50, BondYieldFailure::InvalidInput},
        {"NoTerm", 95, Yearly, 0, BondYieldFailure::InvalidInput},
        {"NegativeTerm", 95, Yearly, -12, BondYieldFailure::InvalidInput},
        {"PriceNotANumber", nan, Yearly, 50, BondYieldFailure::InvalidInput},
        // Compounded over 2666 years at the search's start rate the price leaves the range.
        {"PriceBeyondRange", 1e30, Yearly, 32000, BondYieldFailure::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BondYieldEngine engine;
        EXPECT_FALSE(engine.Solve(c.price, 5.5, c.period, 100, c.months));
        EXPECT_EQ(engine.Failure(), c.failure);
        EXPECT_EQ(engine.Yield(), 0);
    }
}

} // namespace
} // namespace finvista
