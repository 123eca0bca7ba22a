/*
 * Steps a RepaymentPlan from repayment to repayment and checks its dates, instalments, period
 * sums, totals, balance and failures. Loan, StandardLoan and WithSpecials build the terms;
 * ReadRows drives a plan to its end and gathers rows, which ExpectRows compares to the millionth.
 * A plan moves forward with NextRepayment and its period sums go back to 0 when read, so a plan
 * can be read through once and a second pass needs a new one. The tests of large amounts compare
 * for equality, some on the pfennigs themselves, since a tolerance would hide what they look for.
 */
#include "plans/repayment_plan.h"

#include "tests/plans/plan_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace finvista {
namespace {

using enum PeriodMonths;

// Reads the plan as the editor table does: repayment months until one ends a
// plan period or the plan is finished, then one row.
std::vector<PlanRow> ReadRows(RepaymentPlan& plan, PeriodMonths planPeriod) {
    std::vector<PlanRow> rows;
    // The limit of 400 rows ends the loop even if a plan does not finish; the largest plan read
    // here has far fewer.
    while (!plan.Finished() && rows.size() < 400) {
        // At least one repayment is made before the month is tested, so a row that ended on a due
        // month does not end the next one at once. A finished plan closes its row early, which is
        // why a last row can cover a single month.
        do {
            plan.NextRepayment();
        } while (!IsDue(plan.Month(), planPeriod, Timing::InArrears) && !plan.Finished());
        // Reading the period sums clears them for the next row, so they are read once here and
        // after the last repayment of the row.
        rows.push_back({plan.Year(), plan.Month(), plan.PeriodInterest(), plan.PeriodRepayments(),
                        plan.Balance()});
    }
    return rows;
}

// A loan paid out in the month MMJJ with the instalment due every repaymentPeriod.
LoanTerms Loan(Real loanAmount, Real interestRate, Real repaymentPercent, Real rateAmount,
               PeriodMonths interestPeriod, PeriodMonths repaymentPeriod, std::int16_t payoutMmjj,
               std::int16_t termMonths) {
    // The plan period is left at its default; these tests choose their rows through the argument
    // of ReadRows. 194 as payoutMmjj is January 1994.
    return {.loanAmount = loanAmount,
            .interestRate = interestRate,
            .repaymentPercent = repaymentPercent,
            .rateAmount = rateAmount,
            .calendar = {.first = MonthDate::FromMmjj(payoutMmjj),
                         .termMonths = termMonths,
                         .paymentPeriod = repaymentPeriod,
                         .interestPeriod = interestPeriod}};
}

// 100000 paid out in January 1994 at 8.5 % with quarterly interest, 2 %
// repayment.
LoanTerms StandardLoan(Real rateAmount = 0) {
    // 8.5 % + 2 % of 100000 is 10500 a year, an instalment of 875.00 a month. A rateAmount of 0
    // leaves this figure in force.
    return Loan(100000, 8.5, 2, rateAmount, Quarterly, Monthly, 194, 36);
}

// The loan with special repayments that take part.
LoanTerms WithSpecials(LoanTerms terms, std::array<SpecialRepayment, 3> entries) {
    // The terms come by value, so the caller's loan stays without special repayments. Entries left
    // out of the array have an amount of 0.
    terms.specials = {.active = true, .entries = entries};
    return terms;
}

LoanTerms WithSpecials(std::array<SpecialRepayment, 3> entries) {
    return WithSpecials(StandardLoan(), entries);
}

TEST(RepaymentPlanEngine, ANewPlanStandsAtThePayoutWithTheWholeDebt) {
    const RepaymentPlan plan(StandardLoan());
    EXPECT_TRUE(plan.Valid());
    EXPECT_FALSE(plan.Finished());
    // The engine counts years in two digits, 94 and not 1994; ReadRows passes them on as they are.
    EXPECT_EQ(plan.Year(), 94);
    EXPECT_EQ(plan.Month(), 1);
    EXPECT_NEAR(plan.Instalment(), 875.00, 1e-9);
    EXPECT_EQ(plan.Balance(), 100000);
    EXPECT_EQ(plan.TotalInterest(), 0);
    EXPECT_EQ(plan.TotalRepayments(), 0);
}

TEST(RepaymentPlanEngine, ScheduleWithHalfYearlyRows) {
    RepaymentPlan plan(StandardLoan());
    ASSERT_TRUE(plan.Valid());
    EXPECT_NEAR(plan.Instalment(), 875.00, 1e-9);
    // Instalments start in the month after the payout: five up to June make 4375.00, then six a
    // row make 5250.00. The 36th falls in January 1997 and gets a row of its own.
    ExpectRows(ReadRows(plan, HalfYearly), {
                                               {94, 6, 3509.65, 4375.00, 99134.65},
                                               {94, 12, 4164.61, 5250.00, 98049.26},
                                               {95, 6, 4118.00, 5250.00, 96917.26},
                                               {95, 12, 4069.37, 5250.00, 95736.63},
                                               {96, 6, 4018.66, 5250.00, 94505.29},
                                               {96, 12, 3965.78, 5250.00, 93221.07},
                                               {97, 1, 660.31, 875.00, 93006.38},
                                           });
    EXPECT_TRUE(plan.Valid());
    // The totals add up with the debt: 100000 + 24506.38 - 31500.00 = 93006.38. They cover the
    // whole plan and are not cleared by the reads in ReadRows.
    EXPECT_NEAR(plan.TotalInterest(), 24506.38, 1e-6);
    EXPECT_NEAR(plan.TotalRepayments(), 31500.00, 1e-6);
    EXPECT_NEAR(plan.Balance(), 93006.38, 1e-6);
}

TEST(RepaymentPlanEngine, SpecialRepaymentInItsMonth) {
    RepaymentPlan plan(WithSpecials({{{.date = {6, 95}, .amount = 5000}}}));
    ASSERT_TRUE(plan.Valid());
    // The row of 1995 has twelve instalments and the special repayment, 10500.00 + 5000 =
    // 15500.00. Less debt then bears less interest, while the instalment of 875.00 stays the same.
    ExpectRows(ReadRows(plan, Yearly), {
                                           {94, 12, 7674.26, 9625.00, 98049.26},
                                           {95, 12, 7972.61, 15500.00, 90521.87},
                                           {96, 12, 7526.86, 10500.00, 87548.73},
                                           {97, 1, 620.13, 875.00, 87293.86},
                                       });
}

TEST(RepaymentPlanEngine, SpecialRepaymentsOutsideThePlanAreIgnored) {
    // The same loan without special repayments gives the rows to compare with, so the test holds
    // no figures of its own.
    RepaymentPlan plain(StandardLoan());
    ASSERT_TRUE(plain.Valid());
    const std::vector<PlanRow> want = ReadRows(plain, Yearly);

    RepaymentPlan plan(WithSpecials({{
        {.date = {6, 95}, .amount = 0.0009}, // too small
        {.date = {1, 94}, .amount = 5000},   // the payout month bears nothing
        {.date = {2, 97}, .amount = 5000},   // after the last month
    }}));
    ASSERT_TRUE(plan.Valid());
    ExpectRows(ReadRows(plan, Yearly), want);

    // Switched off, they take no part at all.
    LoanTerms off = WithSpecials({{{.date = {6, 95}, .amount = 5000}}});
    // This entry would count if it were active: its date and amount are those of the test above.
    off.specials.active = false;
    RepaymentPlan switchedOff(off);
    ExpectRows(ReadRows(switchedOff, Yearly), want);
}

TEST(RepaymentPlanEngine, RepaidLoanAcrossTheYearWrap) {
    // 16 % of 10000 is 1600 a year, 400.00 a quarter. The debt is paid off in December 2001, and
    // that, not the term, ends the plan.
    RepaymentPlan plan(Loan(10000, 6, 10, 0, Quarterly, Quarterly, 194, 0));
    ASSERT_TRUE(plan.Valid());
    EXPECT_NEAR(plan.Instalment(), 400.00, 1e-9);
    const std::vector<PlanRow> rows = ReadRows(plan, Quarterly);
    ASSERT_FALSE(rows.empty());
    // Two months of interest before the first instalment.
    EXPECT_EQ(rows.front().year, 94);
    EXPECT_EQ(rows.front().month, 3);
    EXPECT_NEAR(rows.front().interest, 100.00, 1e-9);
    EXPECT_NEAR(rows.front().balance, 9700.00, 1e-9);

    // Collects each year once as the rows reach it. After 99 comes 0, so years must not be
    // compared by size to tell which row is later.
    std::vector<int> years;
    for (const PlanRow& row : rows) {
        if (years.empty() || years.back() != row.year) {
            years.push_back(row.year);
        }
    }
    EXPECT_EQ(years, (std::vector<int>{94, 95, 96, 97, 98, 99, 0, 1}));

    // The last payment is cut to what is owed: 146.25 of debt and 2.19 interest for the quarter
    // make 148.44 instead of 400.00.
    ExpectRow(rows.back(), {1, 12, 2.19, 148.44, 0});
    // ExpectRow allows a millionth; a repaid debt has to be exactly 0.
    EXPECT_EQ(rows.back().balance, 0);
    EXPECT_NEAR(plan.TotalInterest(), 2548.44, 1e-6);
    EXPECT_NEAR(plan.TotalRepayments(), 12548.44, 1e-6);
    EXPECT_EQ(plan.Balance(), 0);
}

TEST(RepaymentPlanEngine, TermEndingBetweenRepaymentsRunsOnToTheNextOne) {
    // From February 1994 the 36 months end in February 1997, but quarterly instalments fall due in
    // March. The plan runs on to that payment, and finishing closes the yearly row there.
    RepaymentPlan plan(Loan(100000, 8.5, 2, 0, Yearly, Quarterly, 294, 36));
    ASSERT_TRUE(plan.Valid());
    EXPECT_NEAR(plan.Instalment(), 2625.00, 1e-9);
    const std::vector<PlanRow> rows = ReadRows(plan, Yearly);
    ASSERT_FALSE(rows.empty());
    ExpectRow(rows.back(), {97, 3, 1936.81, 2625.00, 90027.78});
}

TEST(RepaymentPlanEngine, InstalmentInDmCountsOnlyWhenGreater) {
    // The computed instalment of 875.00 is the least that is paid: 0 and 800 do not lower it, 900
    // replaces it.
    const struct {
        Real rateAmount;
        Real instalment;
    } cases[] = {{0, 875.00}, {800, 875.00}, {900, 900.00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rateAmount);
        RepaymentPlan plan(StandardLoan(c.rateAmount));
        ASSERT_TRUE(plan.Valid());
        EXPECT_NEAR(plan.Instalment(), c.instalment, 1e-9);
        // The first repayment has to use the same instalment that the plan reports.
        plan.NextRepayment();
        EXPECT_NEAR(plan.PeriodRepayments(), c.instalment, 1e-9);
    }
}

TEST(RepaymentPlanEngine, PeriodSumsResetWhenRead) {
    RepaymentPlan plan(StandardLoan());
    ASSERT_TRUE(plan.Valid());
    plan.NextRepayment(); // 94/2
    plan.NextRepayment(); // 94/3: interest of three months charged
    EXPECT_EQ(plan.Month(), 3);
    EXPECT_NEAR(plan.PeriodRepayments(), 1750.00, 1e-9);
    // The second read finds the sum already cleared; 1750.00 were the two instalments of February
    // and March.
    EXPECT_EQ(plan.PeriodRepayments(), 0);
    // Kept in a variable because the next read gives 0 and the comparison with the total still
    // needs it.
    const Real interest = plan.PeriodInterest();
    EXPECT_GT(interest, 0);
    EXPECT_EQ(plan.PeriodInterest(), 0);
    EXPECT_NEAR(plan.TotalInterest(), interest, 1e-9);
    EXPECT_NEAR(plan.TotalRepayments(), 1750.00, 1e-9);
}

TEST(RepaymentPlanEngine, IsDueEndsPeriodsOnCalendarMonths) {
    // Periods follow the calendar and not the payout: a quarter ends in March, June, September or
    // December whatever month the loan began. That is why a first row can be shorter than the
    // later ones.
    const struct {
        PeriodMonths period;
        std::vector<int> months;
    } cases[] = {
        {Monthly, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {Quarterly, {3, 6, 9, 12}},
        {HalfYearly, {6, 12}},
        {Yearly, {12}},
    };
    for (const auto& c : cases) {
        std::vector<int> months;
        for (std::int16_t m = 1; m <= 12; ++m) {
            if (IsDue(m, c.period, Timing::InArrears)) {
                months.push_back(m);
            }
        }
        EXPECT_EQ(months, c.months) << "period " << Months(c.period);
    }
}

TEST(RepaymentPlanEngine, UnusableInputsFinishThePlanAtOnce) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    constexpr RepaymentPlanFailure InvalidInput = RepaymentPlanFailure::InvalidInput;
    // One input is spoiled in each case and the rest is usable, except in the last: there loan and
    // percentage are figures by themselves, but the instalment of about 1e72 they lead to is
    // beyond the range, which gives a failure of its own.
    const struct {
        const char* name;
        Real loan;
        Real repaymentPercent;
        PeriodMonths interestPeriod;
        PeriodMonths repaymentPeriod;
        std::int16_t month;
        RepaymentPlanFailure fault;
    } cases[] = {
        {"InterestPeriodZero", 100000, 2, PeriodMonths{0}, Monthly, 1, InvalidInput},
        {"RepaymentPeriodFive", 100000, 2, Yearly, PeriodMonths{5}, 1, InvalidInput},
        {"MonthZero", 100000, 2, Quarterly, Monthly, 0, InvalidInput},
        {"MonthThirteen", 100000, 2, Quarterly, Monthly, 13, InvalidInput},
        {"LoanNotANumber", nan, 2, Quarterly, Monthly, 1, InvalidInput},
        {"InstalmentBeyondRange", 1e37, 1e37, Quarterly, Yearly, 1,
         RepaymentPlanFailure::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts month and year together as MMJJ: month 13 becomes 1394 and month 0 becomes 94. The
        // cast is needed since the sum is an int.
        RepaymentPlan plan(Loan(c.loan, 8.5, c.repaymentPercent, 0, c.interestPeriod,
                                c.repaymentPeriod, static_cast<std::int16_t>(c.month * 100 + 94),
                                36));
        EXPECT_TRUE(plan.Finished());
        EXPECT_FALSE(plan.Valid());
        EXPECT_EQ(plan.Failure(), c.fault);
        // A step on a failed plan changes nothing and may be made without asking Finished first.
        plan.NextRepayment();
        EXPECT_EQ(plan.PeriodRepayments(), 0);
    }
}

TEST(RepaymentPlanEngine, DebtBeyondTheRealRangeStopsThePlan) {
    // Monthly interest at 9999 % against one instalment a year makes the debt
    // grow by a factor of about 4e11 a year.
    RepaymentPlan plan(Loan(1e20, 9999, 0, 0, Monthly, Yearly, 194, 360));
    // The terms themselves are usable; the failure has to come from the growing debt while the
    // plan runs.
    ASSERT_TRUE(plan.Valid());
    int years = 0;
    // One step is a year here, as the instalment is yearly. From 1e20 the debt reaches about 5e30
    // in the first December, after eleven months of interest, so the range is left long before the
    // limit of 40 steps.
    while (!plan.Finished() && years < 40) {
        plan.NextRepayment();
        ++years;
    }
    EXPECT_FALSE(plan.Valid());
    EXPECT_EQ(plan.Failure(), RepaymentPlanFailure::OutOfRange);
    EXPECT_TRUE(plan.Finished());
    // At least one step must have been made, and the plan must have stopped well before its term
    // of 30 years.
    EXPECT_GT(years, 0);
    EXPECT_LT(years, 30);
}

} // namespace
} // namespace finvista

namespace finvista {
namespace {

// Interest charged, instalments, balances and totals are exact sums of whole pfennigs at any
// amount the fields allow: the figures below come from exact rational arithmetic on the decimal
// inputs, where the same schedule run in binary ends one to eight pfennigs off.
TEST(RepaymentPlanEngine, PfennigsAreExactAtLargeAmounts) {
    // The expected figures are compared with EXPECT_EQ, without a tolerance. In the first case
    // 9.278 % of the loan over twelve months is 391690214.2989, and the instalment is cut to
    // 391690214.29, not rounded to .30. Its interest added to the loan gives the total repaid, so
    // the balance is 0.
    const struct {
        const char* name;
        LoanTerms terms;
        Real instalment;
        Real totalInterest;
        Real totalRepayments;
        Real balance;
    } cases[] = {
        {"RepaidWithinTheTerm", Loan(50660514891, 6.242, 3.036, 0, HalfYearly, Monthly, 394, 240),
         391690214.29, 32790327355.39, 83450842246.39, 0},
        {"OpenAfterTheTerm", Loan(46380330144, 4.592, 2.034, 0, Monthly, Monthly, 494, 240),
         256096722.94, 30629047919.18, 61463213505.60, 15546164557.58},
        {"InstalmentInDm", Loan(84892238896, 8.32, 0.048, 741666545, Monthly, Monthly, 994, 360),
         741666545.00, 84486527712.28, 169378766608.28, 0},
        {"HalfYearlyInstalments",
         Loan(29015637114, 9.197, 1.093, 44283260.30, HalfYearly, HalfYearly, 294, 360),
         1492854529.51, 41583526562.55, 70599163676.55, 0},
        {"WithSpecialRepayments",
         WithSpecials(Loan(83050993725, 2.418, 4.844, 0, HalfYearly, Monthly, 494, 240),
                      {{{{8, 96}, 49129070.25}, {{12, 1}, 7918017214}}}),
         502596930.35, 16161232860.18, 99212226585.18, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepaymentPlan plan(c.terms);
        ASSERT_TRUE(plan.Valid());
        EXPECT_EQ(plan.Instalment(), c.instalment);
        // Checked after every step, so a plan that fails midway is reported as such and not as
        // wrong totals; a failed plan also counts as finished and would leave the loop.
        while (!plan.Finished()) {
            plan.NextRepayment();
            ASSERT_TRUE(plan.Valid());
        }
        EXPECT_EQ(plan.TotalInterest(), c.totalInterest);
        EXPECT_EQ(plan.TotalRepayments(), c.totalRepayments);
        EXPECT_EQ(plan.Balance(), c.balance);
    }
}

// 41433.38 paid out in March 1994 at 6 % with yearly interest, 500 a month: the interest charged
// in December 2001, 93 months after the payout, is exactly 549.30. Summed month by month in
// binary, the year's interest comes to 549.2999999999997, which a cut to pfennigs makes 549.29,
// and every later balance a pfennig short.
TEST(RepaymentPlanEngine, AccruedInterestOfWholePfennigsIsChargedInFull) {
    // 6 % of the loan is about 207 a month, so the 500 given in DM apply. The debt falls with
    // every payment although interest is charged once a year: 2001 opens with 11905.00, which
    // would bear 714.30, and the payments of January to November save 66 * 2.50 = 165.00, which
    // leaves 549.30.
    RepaymentPlan plan(Loan(41433.38, 6, 0, 500, Yearly, Monthly, 394, 120));
    ASSERT_TRUE(plan.Valid());
    ExpectRows(ReadRows(plan, Yearly), {
                                           {94, 12, 1774.50, 4500.00, 38707.88},
                                           {95, 12, 2157.47, 6000.00, 34865.35},
                                           {96, 12, 1926.92, 6000.00, 30792.27},
                                           {97, 12, 1682.53, 6000.00, 26474.80},
                                           {98, 12, 1423.48, 6000.00, 21898.28},
                                           {99, 12, 1148.89, 6000.00, 17047.17},
                                           {0, 12, 857.83, 6000.00, 11905.00},
                                           {1, 12, 549.30, 6000.00, 6454.30},
                                           {2, 12, 222.25, 6000.00, 676.55},
                                           {3, 2, 4.26, 680.81, 0.00},
                                       });
    // Loan and interest, 41433.38 + 11747.43, make the 53180.81 repaid. The last row holds 500 for
    // January and the remaining 180.81 for February.
    EXPECT_EQ(plan.TotalInterest(), 11747.43);
    EXPECT_EQ(plan.TotalRepayments(), 53180.81);
}

TEST(RepaymentPlanEngine, ASpecialRepaymentThatIsNotAFigureFinishesThePlanAtOnce) {
    // One unusable amount fails the whole plan; it is not skipped like an amount that is too small
    // or a date outside the plan.
    RepaymentPlan plan(
        WithSpecials({{{.date = {6, 95}, .amount = std::numeric_limits<Real>::infinity()}}}));
    EXPECT_FALSE(plan.Valid());
    EXPECT_TRUE(plan.Finished());
    EXPECT_EQ(plan.Failure(), RepaymentPlanFailure::InvalidInput);
}

// Beyond the 128-bit range of pfennigs the schedule goes on exactly up to the range of figures:
// 99999999.99 at 9999.999 % charged monthly against one instalment a year grows to 1.26e37 DM in
// 30 months. Every row's exact pfennigs, from unbounded integer arithmetic on the decimal inputs.
TEST(RepaymentPlanEngine, PfennigsStayExactBeyond128Bits) {
    // From June 1994 the term of 30 months ends in December 1996, so there are three yearly
    // instalments, in December of 1994, 1995 and 1996, after 6, 18 and 30 months of interest.
    RepaymentPlan plan(Loan(99999999.99, 9999.999, 0, 0, Monthly, Yearly, 694, 30));
    ASSERT_TRUE(plan.Valid());
    EXPECT_EQ(plan.InstalmentCents().MagnitudeDigits(), "999999899900");
    // The figures are pfennigs written as digits, because no integer literal holds the 40 digits
    // of the last row and a double would keep about 16 of them. In the first row 9999999999 +
    // 6610278694002012 - 999999899900 gives the balance 6609288694102111.
    const struct {
        const char* interest;
        const char* balance;
    } rows[] = {
        {"6610278694002012", "6609288694102111"},
        {"2887989277435280467419491477", "2887989277441888756113693688"},
        {"1261933386877619858699682860463056643495", "1261933386880507847977124748219170437283"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.balance);
        plan.NextRepayment();
        ASSERT_TRUE(plan.Valid());
        EXPECT_EQ(plan.Month(), 12);
        // The exact sums are read once a row, after one repayment, so they hold the interest of
        // that year alone.
        EXPECT_EQ(plan.PeriodInterestCents().MagnitudeDigits(), row.interest);
        EXPECT_EQ(plan.PeriodRepaymentsCents().MagnitudeDigits(), "999999899900");
        // The third balance, about 1.26e39 pfennigs, is the one that no longer fits into 128 bits,
        // whose limit is near 3.4e38.
        EXPECT_EQ(plan.BalanceCents().MagnitudeDigits(), row.balance);
    }
    EXPECT_TRUE(plan.Finished());
    EXPECT_TRUE(plan.Valid());
    EXPECT_EQ(plan.TotalInterestCents().MagnitudeDigits(),
              "1261933386880507847977124751209170136984");
    // Three times the instalment, 3 * 999999899900. Against the interest it is tiny, yet it has to
    // come out to the pfennig.
    EXPECT_EQ(plan.TotalRepaymentsCents().MagnitudeDigits(), "2999999699700");
    // The text shows twelve significant digits and fills up with zeros, while the digits compared
    // above are complete.
    EXPECT_EQ(FormatCents(plan.BalanceCents(), 0), "12619333868800000000000000000000000000.00");
    EXPECT_DOUBLE_EQ(plan.Balance(), 1.2619333868805078e37);
}

} // namespace
} // namespace finvista
