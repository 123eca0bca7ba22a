#include "loans/loan_rate_engine.h"

#include "core/texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace finvista {
namespace {

using P = PeriodMonths;

struct LoanCase {
    const char* name;
    Real payout;
    Real repaymentAmount;
    Real nominalRate;
    Real repaymentPercent;
    P interestPeriod;
    P paymentPeriod;
    std::int16_t term;
    std::int16_t wantTerm;
    const char* wantDebt; // FormatReal(…, 0, 2)
    const char* wantRate; // FormatReal(…, 0, 3)
};

TEST(LoanRateEngineTest, WorkedExamples) {
    const LoanCase cases[] = {
        {"GivenTerm", 95, 100, 8.5, 2, P::Quarterly, P::Monthly, 36, 36, "93.00", "10.977"},
        {"TermSolved", 95, 100, 8.5, 2, P::Quarterly, P::Monthly, 0, 232, "0.33", "9.573"},
        {"BuildingLoan", 50000 - 500, 51500, 6, 500.0 * 12 / 515 - 6, P::Quarterly, P::Monthly, 0,
         144, "369.56", "6.938"},
        // A term beyond the repayment leaves a negative debt, returned as computed.
        {"TermBeyondRepayment", 95, 100, 8.5, 2, P::Quarterly, P::Monthly, 300, 300, "-75.43",
         "9.603"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        ASSERT_TRUE(engine.Compute(c.payout, c.repaymentAmount, c.nominalRate, c.repaymentPercent,
                                   c.interestPeriod, c.paymentPeriod, c.term));
        EXPECT_EQ(engine.Failure(), LoanRateFailure::None);
        EXPECT_EQ(engine.TermMonths(), c.wantTerm);
        EXPECT_EQ(FormatReal(engine.RemainingDebt(), 0, 2), c.wantDebt);
        EXPECT_EQ(FormatReal(engine.EffectiveRate(), 0, 3), c.wantRate);
    }
}

TEST(LoanRateEngineTest, PaymentKeepsTheOrderOfOperations) {
    LoanRateEngine engine;
    ASSERT_TRUE(engine.Compute(95, 100, 8.5, 2, P::Quarterly, P::Monthly, 36));
    EXPECT_EQ(engine.Payment(), ((2 + 8.5) * 100.0) * 1 / 1200);
    EXPECT_DOUBLE_EQ(engine.Payment(), 0.875);
    // The debt before rounding, 92.9955, shows that the end value is taken in arrears.
    EXPECT_NEAR(engine.RemainingDebt(), 92.9955, 0.00005);
}

TEST(LoanRateEngineTest, QuarterlyInstalmentsReachATerm) {
    LoanRateEngine engine;
    ASSERT_TRUE(engine.Compute(95, 100, 8.5, 2, P::Yearly, P::Quarterly, 0));
    // At the term found the loan is repaid up to less than one instalment.
    EXPECT_GT(engine.TermMonths(), 200);
    EXPECT_LT(std::fabs(engine.RemainingDebt()), engine.Payment());
}

// A loan simulated month by month: within an interest period of `interestMonths` the debt at
// its start earns simple interest, and every instalment paid in arrears every `paymentMonths`
// months earns simple interest from its month on; at the end of the period the debt is carried
// into the next. Gives the debt at the end of every month from 0 to `months`.
std::vector<Real> SimulatedDebts(Real principal, Real rate, int interestMonths, int paymentMonths,
                                 Real payment, int months) {
    std::vector<Real> debts{principal};
    Real start = principal;
    std::vector<int> paidAt;
    for (int month = 1; month <= months; ++month) {
        const int inPeriod = (month - 1) % interestMonths + 1;
        if (month % paymentMonths == 0)
            paidAt.push_back(inPeriod);
        Real debt = start * (1 + rate * inPeriod / 1200);
        for (int t : paidAt)
            debt -= payment * (1 + rate * (inPeriod - t) / 1200);
        debts.push_back(debt);
        if (inPeriod == interestMonths) {
            start = debt;
            paidAt.clear();
        }
    }
    return debts;
}

struct TermCase {
    const char* name;
    Real nominalRate;
    Real repaymentPercent;
    P interestPeriod;
    P paymentPeriod;
};

// The term of a loan is the last month whose debt is still above 0 before it first falls to 0
// or below; the remaining debt is the debt of that month.
TEST(LoanRateEngineTest, TermIsTheLastMonthWithDebtLeft) {
    const TermCase cases[] = {
        // Found by the secant search.
        {"WorkedExample", 8.5, 2, P::Quarterly, P::Monthly},
        {"QuarterlyInstalments", 8.5, 2, P::Yearly, P::Quarterly},
        // Missed by it: the iterates swing between about 15 and 1100 months.
        {"OnePercentMonthly", 8.5, 1, P::Monthly, P::Monthly},
        {"OnePercentQuarterlyInterest", 8.5, 1, P::Quarterly, P::Monthly},
        {"TinyRepayment", 8.5, 0.1, P::Yearly, P::Monthly},
        // The first yearly instalment falls due after month 10.
        {"YearlyInstalments", 8.5, 2, P::Yearly, P::Yearly},
        // Monthly instalments of just the quarterly interest repay a little through the
        // interest they earn inside the quarter.
        {"InterestOnlyWithQuarterlyInterest", 8.5, 0, P::Quarterly, P::Monthly},
        // 786 years.
        {"HalfPercentWithAHundredthRepayment", 0.5, 0.01, P::Monthly, P::Monthly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        ASSERT_TRUE(engine.Compute(95, 100, c.nominalRate, c.repaymentPercent, c.interestPeriod,
                                   c.paymentPeriod, 0));
        const std::vector<Real> debts =
            SimulatedDebts(100, c.nominalRate, Months(c.interestPeriod), Months(c.paymentPeriod),
                           engine.Payment(), 32767);
        std::size_t term = 1;
        while (term + 1 < debts.size() && debts[term + 1] > 0)
            ++term;
        EXPECT_EQ(engine.TermMonths(), static_cast<std::int16_t>(term));
        EXPECT_NEAR(engine.RemainingDebt(), debts[term], 1e-6);
        EXPECT_GT(engine.RemainingDebt(), 0);
    }
}

TEST(LoanRateEngineTest, TermsOfTheSecantSearchStayAsTheyWere) {
    const struct {
        const char* name;
        Real repaymentPercent;
        P interestPeriod;
        P paymentPeriod;
        std::int16_t term;
        const char* debt;
        const char* rate;
    } cases[] = {
        {"WorkedExample", 2, P::Quarterly, P::Monthly, 232, "0.33", "9.573"},
        {"OneAndAHalfPercent", 1.5, P::Monthly, P::Monthly, 268, "0.64", "9.569"},
        {"QuarterlyInstalments", 2, P::Yearly, P::Quarterly, 227, "0.68", "9.286"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        ASSERT_TRUE(
            engine.Compute(95, 100, 8.5, c.repaymentPercent, c.interestPeriod, c.paymentPeriod, 0));
        EXPECT_EQ(engine.TermMonths(), c.term);
        EXPECT_EQ(FormatReal(engine.RemainingDebt(), 0, 2), c.debt);
        EXPECT_EQ(FormatReal(engine.EffectiveRate(), 0, 3), c.rate);
    }
}

struct NoTermCase {
    const char* name;
    Real nominalRate;
    Real repaymentPercent;
    P interestPeriod;
};

TEST(LoanRateEngineTest, ReportsNoTermWhenTheLoanIsNeverRepaid) {
    const NoTermCase cases[] = {
        {"InstalmentBelowInterest", 8.5, -1, P::Monthly},
        // The debt stays at 100; over centuries the grown loan and the grown instalments become
        // too large for their difference to be exact, and it must not seem to fall to 0.
        {"InstalmentIsTheInterest", 8.5, 0, P::Monthly},
        // About 83000 months.
        {"NotRepaidWithin32767Months", 0.01, 0.01, P::Monthly},
        // The first instalment repays more than the loan: no month with debt left.
        {"RepaidByTheFirstInstalment", 8.5, 1300, P::Monthly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        EXPECT_FALSE(engine.Compute(95, 100, c.nominalRate, c.repaymentPercent, c.interestPeriod,
                                    P::Monthly, 0));
        EXPECT_EQ(engine.Failure(), LoanRateFailure::NoTerm);
        // The figures left are those of term 0.
        EXPECT_EQ(engine.TermMonths(), 0);
        EXPECT_EQ(engine.RemainingDebt(), 100);
    }
}

// The payout grown yearly at x with simple interest inside the year, less the instalments grown
// the same way, less the remaining debt: 0 at the effective rate.
Real EffectiveGap(const LoanRateEngine& engine, Real x) {
    return SimulatedDebts(engine.Payout(), x, 12, Months(engine.PaymentPeriod()), engine.Payment(),
                          engine.TermMonths())
               .back() -
           engine.RemainingDebt();
}

TEST(LoanRateEngineTest, EffectiveRatesTheSecantSearchMisses) {
    const struct {
        const char* name;
        Real payout;
        Real nominalRate;
    } cases[] = {
        // -215.386 % after the last pass of the secant search.
        {"EightyPercent", 95, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        ASSERT_TRUE(engine.Compute(c.payout, 100, c.nominalRate, 2, P::Quarterly, P::Monthly, 36));
        const Real x = engine.EffectiveRate();
        EXPECT_GT(x, c.nominalRate);
        EXPECT_LE(EffectiveGap(engine, x - 0.0005), 0);
        EXPECT_GE(EffectiveGap(engine, x + 0.0005), 0);
    }
}

// The instalment in DM of the effective-interest dialog counts when it implies a larger
// repayment than the percent entered.
Real UsedRepaymentPercent(Real repaymentAmount, Real nominalRate, Real repaymentPercent,
                          Real instalment, P paymentPeriod) {
    const Real periodsPerYear = 12 / Months(paymentPeriod);
    const Real implied = instalment * periodsPerYear / (repaymentAmount / 100) - nominalRate;
    return repaymentPercent > implied ? repaymentPercent : implied;
}

// A term past the repayment leaves a negative debt, and the gap of the effective rate then falls
// through 0 where the secant search ends: that root is kept, not refused or replaced by another
// one far away.
TEST(LoanRateEngineTest, EffectiveRateKeepsAFallingRoot) {
    const struct {
        const char* name;
        Real payout;
        Real repaymentAmount;
        Real nominalRate;
        P interestPeriod;
        Real repaymentPercent;
        Real instalment;
        P paymentPeriod;
        std::int16_t term;
        const char* rate;
    } cases[] = {
        {"TermCutTo360Months", 95, 100, 8.5, P::Quarterly, 7.5, 0, P::Monthly, 360, "8.049"},
        {"LargeMonthlyInstalment", 85.36, 100, 5.131, P::HalfYearly, 1, 4001.08, P::Monthly, 24,
         "5.162"},
        {"QuarterlyInstalment", 93, 100, 12.03, P::Quarterly, 1, 73, P::Quarterly, 360, "12.562"},
        {"NegativeRate", 86.8, 286257, 2.054, P::Yearly, 7.30, 3273.31, P::Yearly, 360, "-2.516"},
        // Repaid after 20 months, with a debt of -525.38 after 36.
        {"HundredAndFiftyPercent", 95, 100, 150, P::Quarterly, 2, 0, P::Monthly, 36, "40.430"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        ASSERT_TRUE(
            engine.Compute(c.payout, c.repaymentAmount, c.nominalRate,
                           UsedRepaymentPercent(c.repaymentAmount, c.nominalRate,
                                                c.repaymentPercent, c.instalment, c.paymentPeriod),
                           c.interestPeriod, c.paymentPeriod, c.term));
        EXPECT_LT(engine.RemainingDebt(), 0);
        const Real x = engine.EffectiveRate();
        EXPECT_EQ(FormatReal(x, 0, 3), c.rate);
        // The gap changes sign within a unit of the last decimal shown.
        EXPECT_LE(EffectiveGap(engine, x - 0.001) * EffectiveGap(engine, x + 0.001), 0);
    }
}

// A refusal of the term means that the debt never changes sign, however large the grown loan
// is by the month of repayment.
TEST(LoanRateEngineTest, TermOfALoanGrownBeyondTenBillions) {
    const struct {
        const char* name;
        P interestPeriod;
    } cases[] = {{"MonthlyInterest", P::Monthly}, {"QuarterlyInterest", P::Quarterly}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        ASSERT_TRUE(engine.Compute(25048963.42, 25048963.42, 13.57, 0.068, c.interestPeriod,
                                   P::Monthly, 0));
        const std::vector<Real> debts =
            SimulatedDebts(25048963.42, 13.57, Months(c.interestPeriod), 1, engine.Payment(), 600);
        const auto term = static_cast<std::size_t>(engine.TermMonths());
        ASSERT_LT(term + 1, debts.size());
        EXPECT_GT(debts[term], 0);
        EXPECT_LE(debts[term + 1], 0);
        EXPECT_NEAR(engine.RemainingDebt(), debts[term], 1e-6 * engine.RepaymentAmount());
        if (c.interestPeriod == P::Monthly) {
            EXPECT_EQ(engine.TermMonths(), 471);
        }
    }
}

TEST(LoanRateEngineTest, ReportsNoEffectiveRateWhenNoneMatchesThePayout) {
    // A payout of 0.01 against instalments of 0.875 a month: even at 10000 % the grown payout
    // stays below the grown instalments (-915.467 % after the last pass of the secant search).
    LoanRateEngine engine;
    EXPECT_FALSE(engine.Compute(0.01, 100, 8.5, 2, P::Quarterly, P::Monthly, 36));
    EXPECT_EQ(engine.Failure(), LoanRateFailure::NoEffectiveRate);
    EXPECT_LT(EffectiveGap(engine, HighestRate), 0);
}

TEST(LoanRateEngineTest, OverflowInTheRateSearchIsReported) {
    LoanRateEngine engine;
    // Over 9999 months the growth of the payout at the rates tried leaves the real range.
    EXPECT_FALSE(engine.Compute(95, 100, 8.5, 2, P::Monthly, P::Monthly, 9999));
    EXPECT_EQ(engine.Failure(), LoanRateFailure::NoEffectiveRate);
}

TEST(LoanRateEngineTest, NewEngineAndEveryResetStartFromTheDefaults) {
    LoanRateEngine engine;
    const auto expectDefaults = [](const LoanRateEngine& e) {
        EXPECT_EQ(e.Payout(), 0);
        EXPECT_EQ(e.RepaymentAmount(), 0);
        EXPECT_EQ(e.NominalRate(), 0);
        EXPECT_EQ(e.RepaymentPercent(), 0);
        EXPECT_EQ(e.InterestPeriod(), P::Yearly);
        EXPECT_EQ(e.PaymentPeriod(), P::Monthly);
        EXPECT_EQ(e.TermMonths(), 0);
        EXPECT_EQ(e.Payment(), 0);
        EXPECT_EQ(e.RemainingDebt(), 0);
        EXPECT_EQ(e.EffectiveRate(), 0);
        EXPECT_EQ(e.Failure(), LoanRateFailure::None);
        EXPECT_EQ(e.WholePeriods(), 0);
        EXPECT_EQ(e.RestMonths(), 0);
    };
    expectDefaults(engine);
    EXPECT_FALSE(engine.Compute(95, 100, 8.5, 0, P::Monthly, P::Monthly, 0));
    InterestEngine& base = engine;
    base.Reset();
    expectDefaults(engine);
    // A computation after a failed one starts afresh.
    ASSERT_TRUE(engine.Compute(95, 100, 8.5, 2, P::Quarterly, P::Monthly, 36));
    EXPECT_EQ(engine.Failure(), LoanRateFailure::None);
}

} // namespace
} // namespace finvista
