#include "core/annual_percentage_rate.h"

#include "core/figures.h"
#include "core/root_search.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace finvista {
namespace {

// Payments of `amount` at every `step` months from `step` up to `last`.
void AddPayments(CashFlows& flows, Real amount, int step, int last) {
    for (int month = step; month <= last; month += step) {
        flows.push_back({static_cast<std::int16_t>(month), -amount});
    }
}

CashFlows WithPayments(CashFlows flows, Real amount, int step, int last) {
    AddPayments(flows, amount, step, last);
    return flows;
}

std::string Shown(Real rate) {
    return FormatReal(RoundedAsShown(rate, AnnualPercentageRateDecimals), 0, 2);
}

struct RateCase {
    const char* name;
    CashFlows flows;
    Real want; // the root to eight significant digits, computed apart
    const char* shown;
};

TEST(AnnualPercentageRateTest, SolvesTheEquationOfTheFlows) {
    const RateCase cases[] = {
        // A credit repaid in two yearly payments, and one repaid in a single payment.
        {"TwoYearlyPayments", {{0, 1000}, {12, -600}, {24, -600}}, 13.066239, "13.07"},
        {"OnePaymentAfterEighteenMonths", {{0, 1000}, {18, -1200}}, 12.924323, "12.92"},
        // A loan of 100 paid out at 95, 0.875 a month for 36 months, then its remaining debt.
        {"LoanWithRemainingDebt", WithPayments({{0, 95}, {36, -93.00}}, 0.875, 1, 36), 10.967674,
         "10.97"},
        // 49500 paid out, 500 a month for 12 years, then 369.56.
        {"BuildingLoan", WithPayments({{0, 49500}, {144, -369.56}}, 500, 1, 144), 6.9303103,
         "6.93"},
        // A credit of 2000 with fee and interest in 30 instalments of 76.
        {"InstalmentCredit", WithPayments({{0, 2000}}, 76, 1, 30), 10.915847, "10.92"},
        // Quarterly instalments of a debt repaid too often, which comes back at the end: the
        // value also falls through 0 at -57.05 %, where the refund outweighs the rest.
        {"RefundAtTheEnd", WithPayments({{0, 95}, {60, 40}}, 8, 3, 60), 13.792980, "13.79"},
        // Ten paid out, 100 a month, 2700 back after two years: the value falls through 0 at
        // 13.33 % and rises again at 3.1e14 %, and the root near common rates counts.
        {"SavedMoreThanBorrowed", WithPayments({{0, 10}, {24, 2700}}, 100, 1, 24), 13.330573,
         "13.33"},
        {"AnyOrderAndSharedMonths",
         {{24, -600}, {12, -400}, {0, 1000}, {12, -200}},
         13.066239,
         "13.07"},
        {"LessPaidThanReceived", {{0, 1000}, {12, -900}}, -10, "-10.00"},
        // A month's charge of 100 % is 2 ^ 12 - 1 a year, far above the rates of other searches.
        {"AboveTenThousandPercent", {{0, 1000}, {1, -2000}}, 409500, "409500.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Real> rate = AnnualPercentageRate(c.flows);
        ASSERT_TRUE(rate.has_value());
        EXPECT_NEAR(*rate, c.want, std::fabs(c.want) * 1e-7);
        EXPECT_EQ(Shown(*rate), c.shown);
    }
}

// The search leaves the root within a hundred-millionth of a percent; where that is not enough
// to tell which way the second decimal rounds, the value at the boundary tells it.
TEST(AnnualPercentageRateTest, RoundsToTheSideOfTheBoundaryWhereTheRootLies) {
    // One payment after a year: the rate is the charge, 2e-9 % above 1.005 % and below 1.745 %,
    // where the bisection alone ends on the far side of the boundary.
    const std::optional<Real> above = AnnualPercentageRate({{0, 100}, {12, -101.005000002}});
    const std::optional<Real> below = AnnualPercentageRate({{0, 100}, {12, -101.744999998}});
    ASSERT_TRUE(above.has_value());
    ASSERT_TRUE(below.has_value());
    EXPECT_EQ(Shown(*above), "1.01");
    EXPECT_EQ(Shown(*below), "1.74");
    EXPECT_NEAR(*above, 1.005000002, RootWidth);
    EXPECT_NEAR(*below, 1.744999998, RootWidth);
}

TEST(AnnualPercentageRateTest, NoRateAboveMinusNinetyNinePercent) {
    const struct {
        const char* name;
        CashFlows flows;
    } cases[] = {
        {"NoFlows", {}},
        {"OnlyReceived", {{0, 1000}, {12, 50}}},
        {"OnlyPaid", {{0, -1000}, {12, -50}}},
        {"FlowsCancel", {{0, 1000}, {0, -1000}}},
        // 5 back for 1000 is a loss of 99.5 % a year.
        {"LossBelowTheRange", {{0, 1000}, {12, -5}}},
        {"AmountNotAFigure", {{0, 1000}, {12, -NoFigure}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnnualPercentageRate(c.flows), std::nullopt);
    }
}

TEST(AnnualPercentageRateTest, RoundsAsTheResultShowsIt) {
    const struct {
        Real value;
        Real want;
    } cases[] = {
        {10.975, 10.98},   {-10.975, -10.98}, {2.675, 2.68},       {92.9955, 93.00},
        {-75.434, -75.43}, {0.004, 0},        {12.3449999, 12.34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundedAsShown(c.value, 2), c.want);
    }
}

} // namespace
} // namespace finvista
