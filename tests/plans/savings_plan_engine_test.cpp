/*
 * Steps savings and withdrawal plans through their months and compares rows, totals and end states
 * with figures worked out by hand or in exact arithmetic. Plan turns plain arguments into terms,
 * and ReadRows drives a plan to its end and collects a row per step. Reading a period's interest
 * or payments also resets that sum, so the order and number of reads matter, while totals and
 * balance can be read repeatedly. Small plans are mostly compared within a tolerance; the tests
 * with large amounts at the end step the plan themselves and compare to the pfennig.
 */
#include "plans/savings_plan.h"

#include "core/figures.h"
#include "tests/plans/plan_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace finvista {
namespace {

using enum PeriodMonths;

// Reads the plan as the editor table does: one row per NextPeriod until
// Finished.
std::vector<PlanRow> ReadRows(SavingsPlan& plan) {
    std::vector<PlanRow> rows;
    // The longest term used here is 360 months, so the limit of 400 is out of reach for a plan
    // that ends. It turns an endless plan into a failed row count instead of a hanging test.
    while (!plan.Finished() && rows.size() < 400) {
        plan.NextPeriod();
        // The period sums are read exactly once per row, because reading clears them. Totals and
        // balance remain available to the caller afterwards.
        rows.push_back({plan.Year(), plan.Month(), plan.PeriodInterest(), plan.PeriodPayments(),
                        plan.Balance()});
    }
    return rows;
}

// A plan from the month MMJJ with rates due every ratePeriod and rows every planPeriod.
SavingsPlanTerms Plan(Real oneOff, Real interestRate, Real rate, PeriodMonths interestPeriod,
                      PeriodMonths ratePeriod, std::int16_t startMmjj, std::int16_t termMonths,
                      PeriodMonths planPeriod) {
    // The argument order differs from the terms: here the interest rate stands before the rate.
    // Both are Real, so swapping them compiles. A start of 1293 means month 12 of year 93.
    return {.oneOff = oneOff,
            .rate = rate,
            .interestRate = interestRate,
            .calendar = {.first = MonthDate::FromMmjj(startMmjj),
                         .termMonths = termMonths,
                         .paymentPeriod = ratePeriod,
                         .interestPeriod = interestPeriod,
                         .planPeriod = planPeriod}};
}

TEST(SavingsPlanEngine, ANewPlanStandsAtItsFirstMonthWithTheOneOffAmount) {
    // No NextPeriod has run yet, so year and month name the first month still to be calculated and
    // the amounts can be compared exactly.
    const SavingsPlan plan(Plan(10000, 4, -500, Monthly, Monthly, 1293, 360, Monthly));
    EXPECT_TRUE(plan.Valid());
    EXPECT_FALSE(plan.Finished());
    EXPECT_FALSE(plan.Saving());
    EXPECT_EQ(plan.Year(), 93);
    EXPECT_EQ(plan.Month(), 12);
    EXPECT_EQ(plan.Balance(), 10000);
    EXPECT_EQ(plan.TotalInterest(), 0);
    EXPECT_EQ(plan.TotalPayments(), 0);
}

TEST(SavingsPlanEngine, SavingsPlanWithHalfYearlyRows) {
    SavingsPlan plan(Plan(0, 5, 100, Yearly, Monthly, 1293, 36, HalfYearly));
    ASSERT_TRUE(plan.Valid());
    EXPECT_TRUE(plan.Saving());
    const std::vector<PlanRow> rows = ReadRows(plan);
    // Interest is collected monthly but credited in December and at the end of the plan, so the
    // June rows show 0.00. For 1994 the opening 100.41 earns 5.0205 and the twelve rates 100 × 5 %
    // / 12 × 78 = 32.50, together 37.5205, cut to 37.52. The factor 78 is 12 + 11 + ... + 1: a
    // rate earns interest from its own month on. The last row credits 148.37 in November because
    // the term ends there.
    const std::vector<PlanRow> want = {
        {93, 12, 0.41, 100.00, 100.41},    {94, 6, 0.00, 600.00, 700.41},
        {94, 12, 37.52, 600.00, 1337.93},  {95, 6, 0.00, 600.00, 1937.93},
        {95, 12, 99.39, 600.00, 2637.32},  {96, 6, 0.00, 600.00, 3237.32},
        {96, 11, 148.37, 500.00, 3885.69},
    };
    ExpectRows(rows, want);
    EXPECT_TRUE(plan.Valid());
    EXPECT_NEAR(plan.TotalInterest(), 285.69, 1e-6);
    EXPECT_NEAR(plan.TotalPayments(), 3600.00, 1e-6);
    EXPECT_NEAR(plan.Balance(), 3885.69, 1e-6);
}

TEST(SavingsPlanEngine, WithdrawalPlanEndsWhenTheCapitalIsUsedUp) {
    SavingsPlan plan(Plan(10000, 4, -500, Monthly, Monthly, 1293, 360, Monthly));
    ASSERT_TRUE(plan.Valid());
    EXPECT_FALSE(plan.Saving());
    const std::vector<PlanRow> rows = ReadRows(plan);
    // Twenty full withdrawals and a smaller last one; the term of 360 months is never reached.
    ASSERT_EQ(rows.size(), 21u);
    ExpectRow(rows.front(), {93, 12, 31.66, -500.00, 9531.66});
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_NEAR(rows[i].payments, -500.00, 1e-6) << "row " << i;
    }
    // Before this month 829.50 is left. Less 500 that is 329.50, which earns 1.098, cut to 1.09.
    ExpectRow(rows[19], {95, 7, 1.09, -500.00, 330.59});
    ExpectRow(rows[20], {95, 8, 0.00, -330.59, 0.00});
    EXPECT_NEAR(plan.TotalInterest(), 330.59, 1e-6);
    EXPECT_NEAR(plan.TotalPayments(), -10330.59, 1e-6);
    EXPECT_NEAR(plan.Balance(), 0.00, 1e-6);
}

TEST(SavingsPlanEngine, InterestOfWholePfennigsIsCreditedInFull) {
    // 1380 × 1 % / 12 is 1.15 exactly, held in binary just below it.
    SavingsPlan plan(Plan(1380, 1, 0, Monthly, Monthly, 194, 1, Monthly));
    ASSERT_TRUE(plan.Valid());
    const std::vector<PlanRow> rows = ReadRows(plan);
    ASSERT_EQ(rows.size(), 1u);
    // Cutting the binary product directly would credit 1.14. The rate of 0 is valid for the
    // engine, though the dialog reports it as missing.
    ExpectRow(rows[0], {94, 1, 1.15, 0, 1381.15});
}

TEST(SavingsPlanEngine, PeriodsAreAnchoredToTheCalendarYear) {
    struct Case {
        PeriodMonths period;
        std::vector<int> beginning;
        std::vector<int> end;
    };
    const Case cases[] = {
        {Monthly, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {Quarterly, {1, 4, 7, 10}, {3, 6, 9, 12}},
        {HalfYearly, {1, 7}, {6, 12}},
        {Yearly, {1}, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Months(c.period));
        std::vector<int> beginning;
        std::vector<int> end;
        // IsDue depends on the calendar month and the period alone, not on the month a plan starts
        // in. Quarterly, for instance, is due in month 4 in advance and in month 6 in arrears.
        for (std::int16_t m = 1; m <= 12; ++m) {
            if (IsDue(m, c.period, Timing::InAdvance)) {
                beginning.push_back(m);
            }
            if (IsDue(m, c.period, Timing::InArrears)) {
                end.push_back(m);
            }
        }
        EXPECT_EQ(beginning, c.beginning);
        EXPECT_EQ(end, c.end);
    }
}

TEST(SavingsPlanEngine, QuarterlyRatesStartingInNovemberFallDueFirstInJanuary) {
    SavingsPlan plan(Plan(1000, 6, 100, Yearly, Quarterly, 1193, 5, Monthly));
    ASSERT_TRUE(plan.Valid());
    const std::vector<PlanRow> rows = ReadRows(plan);
    ASSERT_EQ(rows.size(), 5u);
    // The five months run from November to March. Rates fall due at the beginning of a quarter, so
    // January is the only one with a payment.
    const Real payments[] = {0, 0, 100, 0, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(rows[i].payments, payments[i], 1e-12) << "row " << i;
    }
    // Yearly interest is credited in December: two months on 1000.
    ExpectRow(rows[1], {93, 12, 10.00, 0, 1010.00});
    // The January rate adds 100 to 1010. Its interest is not credited yet, so the balance is even.
    EXPECT_NEAR(rows[2].balance, 1110.00, 1e-9);
}

TEST(SavingsPlanEngine, CalendarWrapsFromYear99ToYear0) {
    // Four months from November 99 cross the turn of the year; years have two digits, so 99 is
    // followed by 0.
    SavingsPlan plan(Plan(0, 6, 100, Monthly, Monthly, 1199, 4, Monthly));
    ASSERT_TRUE(plan.Valid());
    const std::vector<PlanRow> rows = ReadRows(plan);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].year, 99);
    EXPECT_EQ(rows[0].month, 11);
    EXPECT_EQ(rows[1].year, 99);
    EXPECT_EQ(rows[1].month, 12);
    EXPECT_EQ(rows[2].year, 0);
    EXPECT_EQ(rows[2].month, 1);
    EXPECT_EQ(rows[3].year, 0);
    EXPECT_EQ(rows[3].month, 2);
}

TEST(SavingsPlanEngine, PeriodSumsResetWhenReadAndCarryOverWhenNot) {
    SavingsPlan plan(Plan(0, 5, 100, Yearly, Monthly, 1293, 36, HalfYearly));
    ASSERT_TRUE(plan.Valid());
    plan.NextPeriod(); // 93/12: interest 0.41, rates 100.00
    EXPECT_NEAR(plan.PeriodInterest(), 0.41, 1e-9);
    // The check above was itself the read that emptied the sum, so a second read gives 0.
    EXPECT_EQ(plan.PeriodInterest(), 0);
    plan.NextPeriod(); // 94/6, rates 600.00, left unread
    plan.NextPeriod(); // 94/12: interest 37.52, rates 600.00
    // The payments of all three steps were left unread and add up: 100 + 600 + 600.
    EXPECT_NEAR(plan.PeriodPayments(), 1300.00, 1e-9);
    EXPECT_EQ(plan.PeriodPayments(), 0);
    // The 0.41 of the first step was already read, and the June step credited nothing, so 37.52
    // remains.
    EXPECT_NEAR(plan.PeriodInterest(), 37.52, 1e-9);
    // Totals and balance are not sums since the last read.
    EXPECT_NEAR(plan.TotalPayments(), 1300.00, 1e-9);
    EXPECT_NEAR(plan.Balance(), 1337.93, 1e-9);
    // Read twice on purpose: the balance must not be cleared by reading.
    EXPECT_NEAR(plan.Balance(), 1337.93, 1e-9);
}

TEST(SavingsPlanEngine, WithdrawalFromNothingEndsInTheFirstMonth) {
    // A withdrawal due in the first month takes out what is left: nothing.
    SavingsPlan due(Plan(0, 5, -100, Yearly, Monthly, 394, 36, Yearly));
    // Having nothing to withdraw is not an input error. The plan is valid and still yields one row
    // before it finishes.
    ASSERT_TRUE(due.Valid());
    std::vector<PlanRow> rows = ReadRows(due);
    ASSERT_EQ(rows.size(), 1u);
    ExpectRow(rows[0], {94, 3, 0, 0, 0});

    // Without a rate in the first month a capital below 0.95 ends the plan at
    // once.
    SavingsPlan notDue(Plan(0.5, 5, -100, Yearly, Quarterly, 294, 36, Yearly));
    ASSERT_TRUE(notDue.Valid());
    rows = ReadRows(notDue);
    ASSERT_EQ(rows.size(), 1u);
    // No withdrawal is due in February, so the 0.50 stays in the balance instead of being paid
    // out.
    ExpectRow(rows[0], {94, 2, 0, 0, 0.5});
}

TEST(SavingsPlanEngine, AFinishedPlanStaysAsItIs) {
    SavingsPlan plan(Plan(0, 5, 100, Yearly, Monthly, 1293, 2, Yearly));
    ASSERT_TRUE(plan.Valid());
    // The rows are not needed, but reading them also empties the period sums. The 0 checked below
    // then proves that the extra step booked nothing.
    ReadRows(plan);
    ASSERT_TRUE(plan.Finished());
    const Real balance = plan.Balance();
    plan.NextPeriod();
    EXPECT_EQ(plan.Balance(), balance);
    EXPECT_EQ(plan.PeriodPayments(), 0);
    // The plan stays at its last calculated month: two months from December 93 end in January 94.
    EXPECT_EQ(plan.Year(), 94);
    EXPECT_EQ(plan.Month(), 1);
}

TEST(SavingsPlanEngine, UnusableInputsFinishThePlanAtOnce) {
    struct Case {
        const char* name;
        Real oneOff;
        Real rate;
        PeriodMonths interestPeriod;
        PeriodMonths ratePeriod;
        std::int16_t month;
        PeriodMonths planPeriod;
    };
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    // Each case spoils one input and keeps the others usable, so the failure can be traced to it.
    // Period values without an enumerator are legal for the type, which is why the engine has to
    // check them.
    const Case cases[] = {
        {"InterestPeriodZero", 0, 100, PeriodMonths{0}, Monthly, 12, HalfYearly},
        {"RatePeriodTwo", 0, 100, Yearly, PeriodMonths{2}, 12, HalfYearly},
        {"PlanPeriodNegative", 0, 100, Yearly, Monthly, 12, PeriodMonths{-6}},
        {"MonthZero", 0, 100, Yearly, Monthly, 0, HalfYearly},
        {"MonthThirteen", 0, 100, Yearly, Monthly, 13, HalfYearly},
        {"OneOffNotANumber", nan, 100, Yearly, Monthly, 12, HalfYearly},
        {"RateInfinite", 0, std::numeric_limits<Real>::infinity(), Yearly, Monthly, 12, HalfYearly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Month and year 93 are packed as MMJJ: 13 gives 1393 and 0 gives 93, which is read as
        // month 0.
        SavingsPlan plan(Plan(c.oneOff, 5, c.rate, c.interestPeriod, c.ratePeriod,
                              static_cast<std::int16_t>(c.month * 100 + 93), 36, c.planPeriod));
        // An unusable plan is finished from the start, so a loop that runs until Finished never
        // enters its body.
        EXPECT_TRUE(plan.Finished());
        EXPECT_FALSE(plan.Valid());
        EXPECT_EQ(plan.Failure(), SavingsPlanFailure::InvalidInput);
        plan.NextPeriod();
        EXPECT_EQ(plan.PeriodPayments(), 0);
    }
}

TEST(SavingsPlanEngine, CapitalBeyondTheRealRangeStopsThePlan) {
    // 9999 % a year with monthly crediting multiplies the capital by 9.33 every
    // month.
    SavingsPlan plan(Plan(99999999999.0, 9999, 100, Monthly, Monthly, 1293, 360, Monthly));
    // The inputs themselves are acceptable; the range is left only while the plan is being
    // stepped.
    ASSERT_TRUE(plan.Valid());
    int validRows = 0;
    while (!plan.Finished()) {
        plan.NextPeriod();
        // Leaves before counting, because the figures of the failed step are not part of the plan.
        if (!plan.Valid()) {
            break;
        }
        ++validRows;
        EXPECT_TRUE(IsFigure(plan.Balance()));
    }
    EXPECT_FALSE(plan.Valid());
    EXPECT_EQ(plan.Failure(), SavingsPlanFailure::OutOfRange);
    EXPECT_TRUE(plan.Finished());
    // The failure must come after some good rows and before the end of the term, not at the first
    // step.
    EXPECT_GT(validRows, 0);
    EXPECT_LT(validRows, 360);
}

} // namespace
} // namespace finvista

namespace finvista {
namespace {

// Interest credited, rates and balances are exact sums of whole pfennigs at any amount: the
// figures below come from exact rational arithmetic on the decimal inputs, where a cut of the
// binary balance gave one pfennig more.
TEST(SavingsPlanEngine, PfennigsAreExactAtLargeAmounts) {
    const struct {
        const char* name;
        Real oneOff;
        Real interestRate;
        Real rate;
        PeriodMonths interestPeriod;
        std::int16_t term;
        Real totalInterest;
        Real balance;
        Real totalPayments;
    } cases[] = {
        {"TwentyNineBillion", 29151710507.34, 2.235, 650934.47, PeriodMonths::Monthly, 60,
         3445616077.43, 32636382652.97, 39056068.20},
        {"FiftySixBillion", 56064923523.12, 9.031, 795193.57, PeriodMonths::Monthly, 360,
         778652287056.14, 835003480264.46, 286269685.20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Yearly rows only shorten the loop; interest and rates are still booked every month.
        SavingsPlan plan(Plan(c.oneOff, c.interestRate, c.rate, c.interestPeriod,
                              PeriodMonths::Monthly, 194, c.term, PeriodMonths::Yearly));
        ASSERT_TRUE(plan.Valid());
        while (!plan.Finished()) {
            plan.NextPeriod();
            ASSERT_TRUE(plan.Valid());
        }
        // Compared without tolerance: the result must be the very Real nearest to the decimal
        // figure. The first case adds up as 29151710507.34 + 3445616077.43 + 39056068.20 =
        // 32636382652.97.
        EXPECT_EQ(plan.TotalInterest(), c.totalInterest);
        EXPECT_EQ(plan.Balance(), c.balance);
        EXPECT_EQ(plan.TotalPayments(), c.totalPayments);
    }
}

// Beyond the 128-bit range of pfennigs the plan goes on exactly up to the range of figures; the
// figures below come from unbounded integer arithmetic on the decimal inputs.
TEST(SavingsPlanEngine, PfennigsStayExactBeyond128Bits) {
    // The expected sums are digit strings in pfennigs, since 41 digits are more than a Real can
    // hold. In the saving case 31 rates of 100 DM make 310000 pfennigs.
    const struct {
        const char* name;
        SavingsPlanTerms terms;
        const char* totalInterest;
        const char* totalPayments;
        const char* balance;
        Real balanceDm;
    } cases[] = {
        // 9999.999 % credited monthly multiplies the capital by 9.33 a month: 1.18e38 DM after
        // 31 months.
        {"Saving", Plan(99999999.99, 9999.999, 100, Monthly, Monthly, 1293, 31, Yearly),
         "11779839129884934450997990800735044917332", "310000",
         "11779839129884934450997990800745045227331", 1.1779839129884934e38},
        {"Withdrawing", Plan(12345678.91, 9999.999, -1000, Monthly, Monthly, 1293, 32, Monthly),
         "13572229276742682140217779507589026867591", "-3200000",
         "13572229276742682140217779507590258235482", 1.3572229276742682e38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavingsPlan plan(c.terms);
        while (!plan.Finished()) {
            plan.NextPeriod();
            ASSERT_TRUE(plan.Valid());
        }
        EXPECT_EQ(plan.TotalInterestCents().MagnitudeDigits(), c.totalInterest);
        const Int256 payments = plan.TotalPaymentsCents();
        // MagnitudeDigits leaves out the sign, so it is put in front here. The withdrawals total
        // 32 × -1000 DM, or -3200000 pfennigs.
        EXPECT_EQ((payments.Negative() ? "-" : "") + payments.MagnitudeDigits(), c.totalPayments);
        EXPECT_EQ(plan.BalanceCents().MagnitudeDigits(), c.balance);
        // Balance gives the amount in DM as a Real, so it can match the exact pfennigs only to the
        // precision of that type.
        EXPECT_DOUBLE_EQ(plan.Balance(), c.balanceDm);
    }
}

} // namespace
} // namespace finvista
