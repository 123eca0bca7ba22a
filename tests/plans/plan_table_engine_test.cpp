/*
 * Runs SavingsPlanRows and RepaymentPlanRows on small plans and compares the finished table, its
 * rows, totals and failure reasons, with figures written out in full. Loan and Savings turn short
 * argument lists into terms, with the first month given as MMJJ, and Dates cuts rows down to year
 * and month. The tests share no state. Success or failure is asserted before Value() or Why() is
 * read, and rows are compared for equality without a tolerance.
 */
#include "plans/plan_table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace finvista {
namespace {

using enum PeriodMonths;

// The periods come in the order interest, payment, plan, unlike the fields of the calendar; all
// three have the same type, so a swap compiles. 194 is January 1994.
LoanTerms Loan(Real amount, Real rate, Real repayment, PeriodMonths interest, PeriodMonths payment,
               PeriodMonths plan, std::int16_t payoutMmjj, std::int16_t termMonths) {
    return {.loanAmount = amount,
            .interestRate = rate,
            .repaymentPercent = repayment,
            .calendar = {.first = MonthDate::FromMmjj(payoutMmjj),
                         .termMonths = termMonths,
                         .paymentPeriod = payment,
                         .interestPeriod = interest,
                         .planPeriod = plan}};
}

// Interest is fixed at 5 % a year, credited yearly, with monthly payments; tests vary the amounts,
// the start, the term and the rows.
SavingsPlanTerms Savings(Real oneOff, Real rate, std::int16_t firstMmjj, std::int16_t termMonths,
                         PeriodMonths plan) {
    return {.oneOff = oneOff,
            .rate = rate,
            .interestRate = 5,
            .calendar = {.first = MonthDate::FromMmjj(firstMmjj),
                         .termMonths = termMonths,
                         .paymentPeriod = Monthly,
                         .interestPeriod = Yearly,
                         .planPeriod = plan}};
}

std::vector<std::pair<int, int>> Dates(const std::vector<PlanRow>& rows) {
    std::vector<std::pair<int, int>> dates;
    for (const PlanRow& row : rows)
        dates.emplace_back(row.year, row.month);
    return dates;
}

TEST(PlanTableTest, TheSavingsPlanOfTheDefaultsHasItsRowsAndTotals) {
    // 1293 is December 1993, so the first half-year holds one payment and the 36th month, November
    // 1996, ends the last row early: 100 + 5 * 600 + 500 = 3600.
    const auto plan = SavingsPlanRows(Savings(0, 100, 1293, 36, HalfYearly));
    ASSERT_TRUE(plan.Succeeded());
    const SavingsPlanTable& table = plan.Value();
    EXPECT_TRUE(table.saving);
    const std::vector<PlanRow> want = {
        {1993, 12, 0.41, 100.00, 0, 100.41},   {1994, 6, 0.00, 600.00, 0, 700.41},
        {1994, 12, 37.52, 600.00, 0, 1337.93}, {1995, 6, 0.00, 600.00, 0, 1937.93},
        {1995, 12, 99.39, 600.00, 0, 2637.32}, {1996, 6, 0.00, 600.00, 0, 3237.32},
        {1996, 11, 148.37, 500.00, 0, 3885.69}};
    EXPECT_EQ(table.rows, want);
    // Interest is the sum of the rows, 0.41 + 37.52 + 99.39 + 148.37 = 285.69, and with the
    // 3600.00 paid in gives the balance.
    EXPECT_EQ(table.totals, (PlanTotals{285.69, 3600.00, 3885.69}));
}

TEST(PlanTableTest, YearsCarryTheirCenturyAcrossTheTurnOfTheMillennium) {
    // A two-digit year below 50 lies in the 2000s, from 50 on in the 1900s.
    const auto fromDecember99 = SavingsPlanRows(Savings(0, 100, 1299, 3, Monthly));
    ASSERT_TRUE(fromDecember99.Succeeded());
    EXPECT_EQ(Dates(fromDecember99.Value().rows),
              (std::vector<std::pair<int, int>>{{1999, 12}, {2000, 1}, {2000, 2}}));

    // The century is fixed at the start and carried on: the month after 12/2049 is 1/2050,
    // although a start given as 50 would mean 1950.
    const auto from49 = SavingsPlanRows(Savings(0, 100, 1249, 2, Monthly));
    ASSERT_TRUE(from49.Succeeded());
    EXPECT_EQ(Dates(from49.Value().rows),
              (std::vector<std::pair<int, int>>{{2049, 12}, {2050, 1}}));

    // 360 months from 1/94 with quarterly rows: 1994 … 1999, 2000, 2001 and the debt repaid in
    // 12/2001.
    const auto loan =
        RepaymentPlanRows(Loan(10000, 6, 10, Quarterly, Quarterly, Quarterly, 194, 0));
    ASSERT_TRUE(loan.Succeeded());
    const RepaymentPlanTable& table = loan.Value();
    // 6 % + 10 % of 10000 is 1600 a year, 400.00 a quarter. The first row bears interest for
    // February and March, 2 * 50.00, which leaves 9700.00.
    EXPECT_EQ(table.instalment, 400.00);
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(table.rows.front(), (PlanRow{1994, 3, 100.00, 400.00, 0, 9700.00}));
    EXPECT_EQ(table.rows.back(), (PlanRow{2001, 12, 2.19, 148.44, 0, 0.00}));
    // With years of two digits the step from 99 to 0 would fail here.
    for (std::size_t i = 1; i < table.rows.size(); ++i)
        EXPECT_GE(table.rows[i].year, table.rows[i - 1].year);
    EXPECT_EQ(table.totals, (PlanTotals{2548.44, 12548.44, 0.00}));
}

TEST(PlanTableTest, SpecialRepaymentsStandInTheRowOfTheirMonth) {
    LoanTerms terms = Loan(100000, 8.5, 2, Quarterly, Monthly, Yearly, 194, 36);
    // The second entry has no valid month but an amount of 0, and the plan still succeeds.
    terms.specials = {.active = true, .entries = {{{{6, 95}, 5000}, {{13, 95}, 0}, {{1, 93}, 7}}}};
    const auto plan = RepaymentPlanRows(terms);
    ASSERT_TRUE(plan.Succeeded());
    // The third one lies before the payout and bears nothing.
    const std::vector<PlanRow> want = {{1994, 12, 7674.26, 9625.00, 0, 98049.26},
                                       {1995, 12, 7972.61, 15500.00, 5000, 90521.87},
                                       {1996, 12, 7526.86, 10500.00, 0, 87548.73},
                                       {1997, 1, 620.13, 875.00, 0, 87293.86}};
    EXPECT_EQ(plan.Value().rows, want);

    // The entries stay in place; the switch alone takes them out.
    terms.specials.active = false;
    const auto without = RepaymentPlanRows(terms);
    ASSERT_TRUE(without.Succeeded());
    for (const PlanRow& row : without.Value().rows)
        EXPECT_EQ(row.specialRepayments, 0);
}

TEST(PlanTableTest, ASpecialRepaymentThatOverpaysIsCutToTheLastPayment) {
    LoanTerms terms = Loan(1000, 6, 10, Monthly, Monthly, Monthly, 194, 12);
    terms.specials = {.active = true, .entries = {{{{3, 94}, 5000}}}};
    const auto plan = RepaymentPlanRows(terms);
    ASSERT_TRUE(plan.Succeeded());
    const PlanRow& last = plan.Value().rows.back();
    EXPECT_EQ(last.month, 3);
    EXPECT_EQ(last.balance, 0);
    // The debt is below 1000 by March, so 5000 is cut to what is still owed and no instalment is
    // paid beside it.
    EXPECT_EQ(last.specialRepayments, last.payments);
    EXPECT_LT(last.payments, 5000);
}

TEST(PlanTableTest, AnUnusablePlanGivesItsFailure) {
    // 1394 asks for month 13.
    const auto savings = SavingsPlanRows(Savings(0, 100, 1394, 12, Monthly));
    ASSERT_FALSE(savings.Succeeded());
    EXPECT_EQ(savings.Why(), SavingsPlanFailure::InvalidInput);
    const auto loan = RepaymentPlanRows(Loan(1e300, 8.5, 2, Quarterly, Monthly, Yearly, 194, 36));
    ASSERT_FALSE(loan.Succeeded());
    EXPECT_EQ(loan.Why(), RepaymentPlanFailure::InvalidInput); // 1e300 is no figure
}

} // namespace
} // namespace finvista
