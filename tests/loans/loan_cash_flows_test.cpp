// The cash flows the three loan calculations return, and the annual percentage rate of them: the
// worked examples as tables of flows, and seeded inputs drawn as a user would type them, whose
// rate, and the figure the result box shows of it, is checked against the equation evaluated
// apart, one power per flow.
#include "core/annual_percentage_rate.h"
#include "core/figures.h"
#include "core/presentation.h"
#include "core/root_search.h"
#include "core/texts.h"
#include "loans/instalment_credit_engine.h"
#include "loans/loan_rate_engine.h"
#include "loans/loan_texts.h"
#include "tests/support/user_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace finvista {
namespace {

using P = PeriodMonths;

} // namespace

// Month and amount, for the failures of comparisons of flows.
void PrintTo(const CashFlow& flow, std::ostream* out) {
    *out << "{" << flow.month << ", " << FormatReal(flow.amount, 0, 2) << "}";
}

namespace {

// Half a unit of the second decimal of the shown rate.
constexpr Real HalfUnit = 0.005;

// `head`, then payments of `amount` at every `step` months from `first` up to `last`, then
// `tail`.
CashFlows Flows(CashFlows head, Real amount, int first, int step, int last, CashFlows tail = {}) {
    for (int month = first; month <= last; month += step) {
        head.push_back({static_cast<std::int16_t>(month), -amount});
    }
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::string ShownRate(const CashFlows& flows) {
    const std::optional<Real> rate = AnnualPercentageRate(flows);
    return rate ? FormatReal(RoundedAsShown(*rate, AnnualPercentageRateDecimals), 0, 2) : "none";
}

TEST(LoanCashFlowsTest, EffectiveRateOfALoan) {
    const struct {
        const char* name;
        LoanEffectiveRateInputs in;
        CashFlows want;
        const char* rate;
    } cases[] = {
        // The remaining debt 92.9955 is paid as the result shows it, 93.00.
        {"RemainingDebtAsShown",
         {95, 100, 8.5, P::Quarterly, 2, 0, P::Monthly, 36},
         Flows({{0, 95}}, 0.875, 1, 1, 36, {{36, -93.00}}),
         "10.97"},
        // A term past the repayment: the debt of -75.43 comes back to the borrower.
        {"NegativeDebtIsReceived",
         {95, 100, 8.5, P::Quarterly, 2, 0, P::Monthly, 300},
         Flows({{0, 95}}, 0.875, 1, 1, 300, {{300, 75.43}}),
         "9.59"},
        // Quarterly instalments of 2.625 fall at months 3 to 36; the debt is paid at month 37.
        {"InstalmentsAtTheEndOfEachPeriod",
         {95, 100, 8.5, P::Quarterly, 2, 0, P::Quarterly, 37},
         Flows({{0, 95}}, 2.625, 3, 3, 36, {{37, -93.91}}),
         "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveLoanEffectiveRate(c.in);
        ASSERT_TRUE(outcome.Succeeded());
        EXPECT_EQ(outcome.Value().cashFlows, c.want);
        if (std::string(c.rate) != "none") {
            EXPECT_EQ(ShownRate(outcome.Value().cashFlows), c.rate);
        }
    }
}

TEST(LoanCashFlowsTest, BuildingLoanReceivesThePayoutLessTheFee) {
    const auto outcome = SolveBuildingLoan({50000, 51500, 6, P::Quarterly, 500, 500});
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.Value().cashFlows, Flows({{0, 49500}}, 500, 1, 1, 144, {{144, -369.56}}));
    EXPECT_EQ(ShownRate(outcome.Value().cashFlows), "6.93");
}

TEST(LoanCashFlowsTest, InstalmentCreditPaysTheInstalmentsTheResultShows) {
    const struct {
        const char* name;
        InstalmentCreditInputs in;
        CashFlows want;
        const char* rate;
    } cases[] = {
        {"ThirtyEqualInstalments",
         {2000, 2, 0.4, 30, 0, 0},
         Flows({{0, 2000}}, 76, 1, 1, 30),
         "10.92"},
        // The first instalment takes the rest of the total, 80.78 beside 80.86.
        {"FirstInstalmentDiffers",
         {2000, 2, 0.4, 0, 80, 0},
         Flows({{0, 2000}, {1, -80.78}}, 80.86, 2, 1, 28),
         "11.03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveInstalmentCredit(c.in);
        ASSERT_TRUE(outcome.Succeeded());
        EXPECT_EQ(outcome.Value().cashFlows, c.want);
        EXPECT_EQ(ShownRate(outcome.Value().cashFlows), c.rate);
    }
}

// The receipts less the payments at `rate` percent per year, each discounted by
// (1 + rate / 100) ^ (-month / 12).
Real PresentValue(const CashFlows& flows, Real rate) {
    Real sum = 0;
    for (const CashFlow& flow : flows) {
        sum += flow.amount * std::pow(1 + rate / 100, -flow.month / 12.0);
    }
    return sum;
}

// True when the present value takes figures of opposite sign at two neighbouring points of a
// grid from just above -99 % up to LargestFigure: every half percent up to 100 %, then 5 % of
// the rate further each.
bool ChangesSignAboveLowestRate(const CashFlows& flows) {
    Real before = PresentValue(flows, LowestRate + 0.01);
    for (Real x = LowestRate + 0.5; x < LargestFigure; x = x < 100 ? x + 0.5 : x * 1.05) {
        const Real value = PresentValue(flows, x);
        if (SignsEnclose(before, value) && before != value) {
            return true;
        }
        before = value;
    }
    return false;
}

// The figure of the EU line of a result box read back in the box's number format; none for the
// line that says there is no rate, and a failure for a line of another form.
std::optional<Real> FigureOfTheEuLine(const Presentation& p, const std::string& line) {
    constexpr std::string_view label = "Effektiver Jahreszins (EU): ";
    constexpr std::string_view unit = " % ";
    if (line == std::string(label) + "nicht berechenbar") {
        return std::nullopt;
    }
    EXPECT_TRUE(line.starts_with(label) && line.ends_with(unit)) << line;
    const std::string figure = line.substr(label.size(), line.size() - label.size() - unit.size());
    // Right-aligned in eight characters, wider only for a rate that needs more.
    EXPECT_TRUE(figure.size() == 8 || !figure.starts_with(" ")) << line;
    Real value = 0;
    EXPECT_TRUE(ParseFigure(p, figure, value)) << line;
    return value;
}

// The rate of the flows, unrounded, has a root of their equation within half a unit of its second
// decimal, and so has the figure the result box shows after the effective rate; without a rate,
// the equation has no root above -99 % and the box says so.
void ExpectTheRateSolvesTheEquation(const CashFlows& flows, Real effectiveRate,
                                    const Presentation& p) {
    const auto value = [&flows](Real x) { return PresentValue(flows, x); };
    const std::optional<Real> rate = AnnualPercentageRate(flows);
    const std::vector<std::string> lines = EffectiveRateLines(p, effectiveRate, flows);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], EffectiveRateLine(p, effectiveRate));
    const std::optional<Real> shown = FigureOfTheEuLine(p, lines[1]);
    if (!rate) {
        EXPECT_EQ(shown, std::nullopt) << lines[1];
        EXPECT_FALSE(ChangesSignAboveLowestRate(flows));
        return;
    }
    ASSERT_TRUE(shown.has_value()) << lines[1];
    // A rate beyond some billion percent, of a payout far below its instalments, holds no second
    // decimal in a double: it is checked to the twelve significant digits a result shows.
    const Real within = std::max(HalfUnit, std::fabs(*rate) * ReferencePrecision);
    EXPECT_GT(*rate, LowestRate);
    EXPECT_TRUE(RootLiesNear(value, *rate, within)) << *rate;
    EXPECT_TRUE(RootLiesNear(value, *shown, within)) << lines[1];
    EXPECT_EQ(*shown, RoundedAsShown(*rate, AnnualPercentageRateDecimals)) << lines[1];
}

using test::UserInputs;

// The EU rate shown, in either number format.
Presentation Shown(UserInputs& user) {
    Presentation p;
    p.euRate = true;
    p.numbers = user.OneIn(2) ? NumberFormat::German : NumberFormat::Point;
    return p;
}

TEST(AnnualPercentageRatePropertyTest, EffectiveRateOfALoan) {
    UserInputs user(20261231);
    int rated = 0;
    for (int run = 0; run < 2000; ++run) {
        SCOPED_TRACE(run);
        LoanEffectiveRateInputs in;
        in.repaymentAmount = user.Figure(1000, 500000, user.OneIn(2) ? 0 : 2);
        // Now and then a payout far below the loan, or a term far past its repayment.
        in.payout = user.OneIn(20) ? user.Figure(1, 100, 2)
                                   : user.Figure(0.8 * in.repaymentAmount, in.repaymentAmount, 2);
        in.nominalRate = user.Figure(0.5, 15, user.Whole(1, 3));
        in.repaymentPercent = user.Figure(0, 8, user.Whole(0, 2));
        in.paymentPeriod = user.Period();
        in.interestPeriod = user.Period();
        if (Months(in.paymentPeriod) > Months(in.interestPeriod)) {
            in.interestPeriod = in.paymentPeriod;
        }
        if (user.OneIn(3)) {
            in.instalment = user.Figure(0, in.repaymentAmount / 20, 2);
        }
        in.termMonths =
            user.OneIn(2) ? std::int16_t{0} : static_cast<std::int16_t>(user.Whole(1, 360));
        const auto outcome = SolveLoanEffectiveRate(in);
        if (outcome.Succeeded()) {
            ++rated;
            ExpectTheRateSolvesTheEquation(outcome.Value().cashFlows, outcome.Value().effectiveRate,
                                           Shown(user));
        }
    }
    // Most user-like loans have figures; the refusals are the exception.
    EXPECT_GT(rated, 1000);
}

TEST(AnnualPercentageRatePropertyTest, BuildingLoan) {
    UserInputs user(20270101);
    int rated = 0;
    for (int run = 0; run < 2000; ++run) {
        SCOPED_TRACE(run);
        BuildingLoanInputs in;
        in.repaymentAmount = user.Figure(5000, 300000, 0);
        in.payout = user.Figure(0.9 * in.repaymentAmount, in.repaymentAmount, 0);
        in.closingFee = user.Figure(0, 0.02 * in.payout, 2);
        in.nominalRate = user.Figure(1, 9, user.Whole(1, 2));
        in.interestPeriod = user.Period();
        // From a little more than the interest of a month to many times more.
        in.monthlyInstalment = user.Figure(1.05, 6, 2) * in.repaymentAmount * in.nominalRate / 1200;
        const auto outcome = SolveBuildingLoan(in);
        if (outcome.Succeeded()) {
            ++rated;
            ExpectTheRateSolvesTheEquation(outcome.Value().cashFlows, outcome.Value().effectiveRate,
                                           Shown(user));
        }
    }
    EXPECT_GT(rated, 1500);
}

TEST(AnnualPercentageRatePropertyTest, InstalmentCredit) {
    UserInputs user(20261130);
    int rated = 0;
    for (int run = 0; run < 2000; ++run) {
        SCOPED_TRACE(run);
        InstalmentCreditInputs in;
        in.creditAmount = user.Figure(500, 100000, user.OneIn(2) ? 0 : 2);
        in.feePercent = user.OneIn(4) ? 0 : user.Figure(0, 5, user.Whole(0, 3));
        in.monthlyRatePercent = user.Figure(0.1, user.OneIn(10) ? 20 : 2, user.Whole(1, 3));
        if (user.OneIn(3)) {
            in.instalment = user.Figure(in.creditAmount / 100, in.creditAmount / 4, 2);
        } else {
            in.instalmentCount = static_cast<std::int16_t>(user.Whole(1, 120));
        }
        const auto outcome = SolveInstalmentCredit(in);
        if (outcome.Succeeded()) {
            ++rated;
            ExpectTheRateSolvesTheEquation(outcome.Value().cashFlows, outcome.Value().effectiveRate,
                                           Shown(user));
        }
    }
    EXPECT_GT(rated, 1500);
}

} // namespace
} // namespace finvista
