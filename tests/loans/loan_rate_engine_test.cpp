#include "loans/loan_rate_engine.h"

#include "core/root_search.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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
        const auto outcome =
            SolveLoanRate({c.payout, c.repaymentAmount, c.nominalRate, c.repaymentPercent,
                           c.interestPeriod, c.paymentPeriod, c.term});
        ASSERT_TRUE(outcome.Succeeded());
        EXPECT_EQ(outcome.Value().termMonths, c.wantTerm);
        EXPECT_EQ(FormatReal(outcome.Value().remainingDebt, 0, 2), c.wantDebt);
        EXPECT_EQ(FormatReal(outcome.Value().effectiveRate, 0, 3), c.wantRate);
    }
}

const LoanRateInputs WorkedExample{95, 100, 8.5, 2, P::Quarterly, P::Monthly, 36};

// The building-society loan hands on the payout less the fee and the repayment percent of its
// monthly instalment, and always seeks the term.
TEST(LoanRateEngineTest, BuildingLoanSeeksTheTermAfterTheFee) {
    const auto outcome = SolveBuildingLoan({50000, 51500, 6, P::Quarterly, 500, 500});
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.Value().termMonths, 144);
    EXPECT_EQ(FormatReal(outcome.Value().remainingDebt, 0, 2), "369.56");
    EXPECT_EQ(FormatReal(outcome.Value().effectiveRate, 0, 3), "6.938");
    EXPECT_DOUBLE_EQ(LoanPayment({49500, 51500, 6, RepaymentPercentFor(500, P::Monthly, 51500, 6),
                                  P::Quarterly, P::Monthly, 0}),
                     500);
}

TEST(LoanRateEngineTest, PaymentKeepsTheOrderOfOperations) {
    EXPECT_EQ(LoanPayment(WorkedExample), ((2 + 8.5) * 100.0) * 1 / 1200);
    EXPECT_DOUBLE_EQ(LoanPayment(WorkedExample), 0.875);
    const auto outcome = SolveLoanRate(WorkedExample);
    ASSERT_TRUE(outcome.Succeeded());
    // The debt before rounding, 92.9955, shows that the end value is taken in arrears.
    EXPECT_NEAR(outcome.Value().remainingDebt, 92.9955, 0.00005);
    EXPECT_DOUBLE_EQ(outcome.Value().instalment, 0.875);
}

TEST(LoanRateEngineTest, QuarterlyInstalmentsReachATerm) {
    const LoanRateInputs loan{95, 100, 8.5, 2, P::Yearly, P::Quarterly, 0};
    const auto outcome = SolveLoanRate(loan);
    ASSERT_TRUE(outcome.Succeeded());
    // At the term found the loan is repaid up to less than one instalment.
    EXPECT_GT(outcome.Value().termMonths, 200);
    EXPECT_LT(std::fabs(outcome.Value().remainingDebt), LoanPayment(loan));
}

// Months given beyond 12 and months not a whole number of payment periods: the debt after them
// is the nominal debt that the term search reads.
TEST(LoanRateEngineTest, DebtTakesTheTermAsAValue) {
    const LoanRateInputs loan{95, 100, 8.5, 2, P::Yearly, P::Quarterly, 0};
    for (const std::int16_t months : {0, 1, 11, 13, 36, 227}) {
        SCOPED_TRACE(months);
        const Real debt = DebtAfter(100, 8.5, P::Yearly, P::Quarterly, LoanPayment(loan), months);
        EXPECT_EQ(NominalDebtAt(loan, months).debt, debt);
        // In either order: a computation leaves nothing behind for the next one.
        EXPECT_EQ(DebtAfter(100, 8.5, P::Yearly, P::Quarterly, LoanPayment(loan), 5),
                  NominalDebtAt(loan, 5).debt);
        EXPECT_EQ(DebtAfter(100, 8.5, P::Yearly, P::Quarterly, LoanPayment(loan), months), debt);
    }
    EXPECT_EQ(DebtAfter(100, 8.5, P::Yearly, P::Quarterly, 0.875, 0), 100);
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
        const LoanRateInputs loan{
            95, 100, c.nominalRate, c.repaymentPercent, c.interestPeriod, c.paymentPeriod, 0};
        const auto outcome = SolveLoanRate(loan);
        ASSERT_TRUE(outcome.Succeeded());
        const std::vector<Real> debts =
            SimulatedDebts(100, c.nominalRate, Months(c.interestPeriod), Months(c.paymentPeriod),
                           LoanPayment(loan), 32767);
        std::size_t term = 1;
        while (term + 1 < debts.size() && debts[term + 1] > 0)
            ++term;
        EXPECT_EQ(outcome.Value().termMonths, static_cast<std::int16_t>(term));
        EXPECT_EQ(LoanTerm(loan), outcome.Value().termMonths);
        EXPECT_NEAR(outcome.Value().remainingDebt, debts[term], 1e-6);
        EXPECT_GT(outcome.Value().remainingDebt, 0);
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
        const auto outcome =
            SolveLoanRate({95, 100, 8.5, c.repaymentPercent, c.interestPeriod, c.paymentPeriod, 0});
        ASSERT_TRUE(outcome.Succeeded());
        EXPECT_EQ(outcome.Value().termMonths, c.term);
        EXPECT_EQ(FormatReal(outcome.Value().remainingDebt, 0, 2), c.debt);
        EXPECT_EQ(FormatReal(outcome.Value().effectiveRate, 0, 3), c.rate);
    }
}

struct NoTermCase {
    const char* name;
    Real nominalRate;
    Real repaymentPercent;
    P interestPeriod;
    LoanRateFailure want;
};

TEST(LoanRateEngineTest, ReportsNoTermWhenTheLoanIsNeverRepaid) {
    const NoTermCase cases[] = {
        {"InstalmentBelowInterest", 8.5, -1, P::Monthly, LoanRateFailure::InstalmentBelowInterest},
        // The debt stays at 100; over centuries the grown loan and the grown instalments become
        // too large for their difference to be exact, and it must not seem to fall to 0.
        {"InstalmentIsTheInterest", 8.5, 0, P::Monthly, LoanRateFailure::InterestOnly},
        // About 83000 months.
        {"NotRepaidWithin32767Months", 0.01, 0.01, P::Monthly, LoanRateFailure::NoTerm},
        // The first instalment repays more than the loan: no month with debt left.
        {"RepaidByTheFirstInstalment", 8.5, 1300, P::Monthly,
         LoanRateFailure::RepaidByFirstInstalment},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoanRateInputs loan{
            95, 100, c.nominalRate, c.repaymentPercent, c.interestPeriod, P::Monthly, 0};
        EXPECT_EQ(LoanTerm(loan), std::nullopt);
        const auto outcome = SolveLoanRate(loan);
        ASSERT_FALSE(outcome.Succeeded());
        EXPECT_EQ(outcome.Why(), c.want);
    }
}

// With a term given the term is not sought: a debt that is no figure there says so.
TEST(LoanRateEngineTest, ReportsNoDebtAtATermGiven) {
    const auto outcome = SolveLoanRate({95, 100, 8.5, 2, P::Monthly, P::Monthly, 32000});
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Why(), LoanRateFailure::NoDebt);
}

// The payout grown yearly at x with simple interest inside the year, less the instalments grown
// the same way, less the remaining debt: 0 at the effective rate.
Real EffectiveGap(const LoanRateInputs& loan, const LoanRateResult& result, Real x) {
    return SimulatedDebts(loan.payout, x, 12, Months(loan.paymentPeriod), LoanPayment(loan),
                          result.termMonths)
               .back() -
           result.remainingDebt;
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
        const LoanRateInputs loan{c.payout, 100, c.nominalRate, 2, P::Quarterly, P::Monthly, 36};
        const auto outcome = SolveLoanRate(loan);
        ASSERT_TRUE(outcome.Succeeded());
        const Real x = outcome.Value().effectiveRate;
        EXPECT_GT(x, c.nominalRate);
        EXPECT_LE(EffectiveGap(loan, outcome.Value(), x - 0.0005), 0);
        EXPECT_GE(EffectiveGap(loan, outcome.Value(), x + 0.0005), 0);
    }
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
        const LoanEffectiveRateInputs in{
            c.payout,           c.repaymentAmount, c.nominalRate,   c.interestPeriod,
            c.repaymentPercent, c.instalment,      c.paymentPeriod, c.term};
        const auto outcome = SolveLoanEffectiveRate(in);
        ASSERT_TRUE(outcome.Succeeded());
        const LoanRateResult& r = outcome.Value();
        EXPECT_LT(r.remainingDebt, 0);
        const Real x = r.effectiveRate;
        EXPECT_EQ(FormatReal(x, 0, 3), c.rate);
        // The loan the calculator hands on: the instalment counts where it implies more.
        const Real used =
            std::max(c.repaymentPercent, RepaymentPercentFor(c.instalment, c.paymentPeriod,
                                                             c.repaymentAmount, c.nominalRate));
        const LoanRateInputs loan{c.payout,         c.repaymentAmount, c.nominalRate, used,
                                  c.interestPeriod, c.paymentPeriod,   c.term};
        EXPECT_EQ(SolveLoanRate(loan).Value(), r);
        // The gap changes sign within a unit of the last decimal shown.
        EXPECT_LE(EffectiveGap(loan, r, x - 0.001) * EffectiveGap(loan, r, x + 0.001), 0);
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
        const LoanRateInputs loan{25048963.42,      25048963.42, 13.57, 0.068,
                                  c.interestPeriod, P::Monthly,  0};
        const auto outcome = SolveLoanRate(loan);
        ASSERT_TRUE(outcome.Succeeded());
        const std::vector<Real> debts =
            SimulatedDebts(25048963.42, 13.57, Months(c.interestPeriod), 1, LoanPayment(loan), 600);
        const auto term = static_cast<std::size_t>(outcome.Value().termMonths);
        ASSERT_LT(term + 1, debts.size());
        EXPECT_GT(debts[term], 0);
        EXPECT_LE(debts[term + 1], 0);
        EXPECT_NEAR(outcome.Value().remainingDebt, debts[term], 1e-6 * loan.repaymentAmount);
        if (c.interestPeriod == P::Monthly) {
            EXPECT_EQ(outcome.Value().termMonths, 471);
        }
    }
}

TEST(LoanRateEngineTest, ReportsNoEffectiveRateWhenNoneMatchesThePayout) {
    // A payout of 0.01 against instalments of 0.875 a month: even at 10000 % the grown payout
    // stays below the grown instalments (-915.467 % after the last pass of the secant search).
    const LoanRateInputs loan{0.01, 100, 8.5, 2, P::Quarterly, P::Monthly, 36};
    const auto outcome = SolveLoanRate(loan);
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Why(), LoanRateFailure::NoEffectiveRate);
    const LoanRateResult atTerm{36, NominalDebtAt(loan, 36).debt};
    EXPECT_LT(EffectiveGap(loan, atTerm, HighestRate), 0);
}

// Loans whose term runs past their repayment: the debt is negative, and the function of the rate
// search falls through 0 at its root; the roots the secant search misses are found by the scan,
// also beside rates whose growth leaves the range of figures, and a pair of roots inside one
// step of the scan.
TEST(LoanRateEngineTest, RootsOfLoansPastTheirRepayment) {
    const struct {
        const char* name;
        LoanRateInputs loan;
        Real debt;
        Real rate;
    } cases[] = {
        // Over 9999 months the growth of the payout leaves the range of figures above 30 %.
        {"BesideOverflow", {95, 100, 8.5, 2, P::Monthly, P::Monthly, 9999}, -1.0535e32, 8.812},
        // Equal payout and repayment make the nominal rate a root; the second root of the pair
        // lies at 4.292 %.
        {"PairInsideOneStep",
         {100, 100, 4.313, 7.026, P::Yearly, P::Yearly, 312},
         -225.4436,
         4.313},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveLoanRate(c.loan);
        ASSERT_TRUE(outcome.Succeeded());
        const LoanRateResult& r = outcome.Value();
        EXPECT_NEAR(r.remainingDebt, c.debt, std::fabs(c.debt) * 1e-4);
        EXPECT_NEAR(r.effectiveRate, c.rate, 0.0005);
        EXPECT_TRUE(RootLiesNear([&](Real x) { return EffectiveGap(c.loan, r, x); },
                                 r.effectiveRate, RatePrecision));
    }
}

// The debt is the difference of the grown loan and the grown instalments, which cancel where the
// debt is small against them: computed from the decimal inputs with enough digits, it is the
// exact value of the formula to the pfennig.
TEST(LoanRateEngineTest, DebtsAreExactWhereTheGrownAmountsCancel) {
    const struct {
        const char* name;
        LoanRateInputs loan;
        const char* debt;
    } cases[] = {
        // Interest only, 99.999 % half-yearly for 30 years: the loan grows 3.6e10-fold, and the
        // instalments take exactly the interest.
        {"InterestOnly",
         {99999999.99, 99999999.99, 99.999, 0, P::HalfYearly, P::HalfYearly, 360},
         "99999999.99"},
        {"InterestOnlyYearly",
         {1000, 99999999.99, 0.009, 0, P::Yearly, P::Yearly, 360},
         "99999999.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveLoanRate(c.loan);
        ASSERT_TRUE(outcome.Succeeded());
        EXPECT_EQ(FormatReal(outcome.Value().remainingDebt, 0, 2), c.debt);
    }
}

} // namespace
} // namespace finvista
