#include "savings/bond_yield_engine.h"

#include "core/figures.h"
#include "core/root_search.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace finvista {
namespace {

using enum PeriodMonths;

// A figure as the result box shows it, without the leading blanks.
std::string Shown(Real value, int decimals) {
    return FormatReal(value, 0, decimals);
}

// The yield of inputs that give one; the test fails at once when they give none.
Real YieldOf(const BondYieldInputs& inputs) {
    const auto outcome = SolveBondYield(inputs);
    EXPECT_TRUE(outcome.Succeeded());
    return outcome.Succeeded() ? outcome.Value().yield : NoFigure;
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
        EXPECT_EQ(Shown(YieldOf({c.price, c.nominal, c.period, c.redemption, c.months}), 3),
                  c.yield);
    }
}

TEST(BondYieldEngine, PriceGapOfTheSolvedBond) {
    const BondYieldInputs inputs{95, 5.5, Yearly, 100, 50};
    const BondCashFlows bond = CashFlowsOf(inputs);
    EXPECT_NEAR(PriceGap(bond, YieldOf(inputs)), 0, 1e-6);
    // At a rate of 0 the coupons count at their plain sum: 99.583... - 5 × 5.5 - 100.
    EXPECT_NEAR(PriceGap(bond, 0), 95 + 10 * 5.5 / 12 - 5 * 5.5 - 100, 1e-12);
}

// The price with accrued interest compounded over the periods to maturity, less the coupons
// still to come compounded over whole periods, less the redemption price, summed coupon by
// coupon: for yearly coupons at the yield x in percent.
Real YearlyBondGap(Real dirtyPrice, Real periods, int coupons, Real coupon, Real x) {
    const Real q = 1 + x / 100;
    Real couponValue = 0;
    for (int k = 0; k < coupons; ++k)
        couponValue += coupon * std::pow(q, k);
    return dirtyPrice * std::pow(q, periods) - couponValue - 100;
}

TEST(BondYieldEngine, YieldsTheSecantSearchMisses) {
    const struct {
        const char* name;
        Real price;
        std::int16_t months;
        Real dirtyPrice;
        Real periods;
        int coupons;
    } cases[] = {
        // Bought at 10 with ten years to run (-1215 % after the last pass of the secant search).
        {"FarBelowPar", 10, 120, 10, 10, 10},
        // Bought at 200, six months to run, six months of interest accrued (-2661 %).
        {"FarAbovePar", 200, 6, 200 + 6 * 5.5 / 12, 0.5, 1},
        // Bought at 10^30 with 2666 years to run: a yield just below 0.
        {"ExtremePriceLongTerm", 1e30, 32000, 1e30 + 4 * 5.5 / 12, 32000 / 12.0, 2667},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Real x = YieldOf({c.price, 5.5, Yearly, 100, c.months});
        EXPECT_GT(x, LowestRate);
        EXPECT_LE(YearlyBondGap(c.dirtyPrice, c.periods, c.coupons, 5.5, x - 0.0005), 0);
        EXPECT_GE(YearlyBondGap(c.dirtyPrice, c.periods, c.coupons, 5.5, x + 0.0005), 0);
    }
    // Over half a year (1 + x/100)^(1/2) × 202.75 = 105.5.
    const Real loss = YieldOf({200, 5.5, Yearly, 100, 6});
    EXPECT_NEAR(loss, (std::pow(105.5 / 202.75, 2) - 1) * 100, 1e-6);
    EXPECT_EQ(Shown(loss, 3), "-72.924");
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
        // Over a twelfth of a period the power of the factor is 1: the price no longer depends
        // on the rate, and the secant search would end at its start value 10.
        {"OneMonthWithYearlyCoupons", 95, Yearly, 1, BondYieldFailure::NoYield},
        // 20000 for 105.50 a year later is a loss of more than 99 %.
        {"LossOfMoreThan99Percent", 20000, Yearly, 12, BondYieldFailure::NoYield},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveBondYield({c.price, 5.5, c.period, 100, c.months});
        ASSERT_FALSE(outcome.Succeeded());
        EXPECT_EQ(outcome.Why(), c.failure);
    }
}

} // namespace
} // namespace finvista
